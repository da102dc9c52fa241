/*
 * Keeps the surface's size and focus in file-wide variables that the setters change and the
 * getters read.
 */
#include "engine/input/screen.h"

namespace wm::Screen {
namespace {

int sWidth = 1280;
int sHeight = 720;
bool sFocused = true;

}  // namespace

Vec2 Size() {
    return {sWidth, sHeight};
}

int Width() {
    return sWidth;
}

int Height() {
    return sHeight;
}

float Aspect() {
    return Size().x / Size().y;
}

bool HasFocus() {
    return sFocused;
}

void SetFocus(bool focused) {
    sFocused = focused;
}

void SetSize(int width, int height) {
    // At least 1, so that `Aspect` never divides by zero.
    sWidth = std::max(width, 1);
    sHeight = std::max(height, 1);
}

}  // namespace wm::Screen
