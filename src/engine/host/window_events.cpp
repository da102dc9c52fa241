/*
 * Translates SDL events into `Input::Inject` calls. `InjectEvent` switches on the event type,
 * converts pointer positions to device pixels counted from the bottom left, and sends key presses
 * through `InjectKeyDown`, which also handles select-all and paste. The game sees none of it at
 * once: the injected calls wait in a queue for `Input::BeginFrame`.
 */
#include "engine/host/window_events.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace wm {
namespace {

EKey KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return EKey::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EKey::Enter;
        case SDLK_SPACE: return EKey::Space;
        case SDLK_TAB: return EKey::Tab;
        case SDLK_BACKSPACE: return EKey::Backspace;
        case SDLK_DELETE: return EKey::Delete;
        case SDLK_LEFT: return EKey::Left;
        case SDLK_RIGHT: return EKey::Right;
        case SDLK_UP: return EKey::Up;
        case SDLK_DOWN: return EKey::Down;
        case SDLK_HOME: return EKey::Home;
        case SDLK_END: return EKey::End;
        default: return EKey::None;
    }
}

// SDL allocates the clipboard string, so it must go back through SDL_free. `Text` takes a
// std::string and has its own copy by then.
void Paste() {
    char* text = SDL_GetClipboardText();
    if (*text) Input::Inject::Text(text);
    SDL_free(text);
}

void InjectKeyDown(const SDL_Keysym& key) {
    const bool command = key.mod & (KMOD_CTRL | KMOD_GUI);
    // Sent as a whole press, because `KeyOf` never yields SelectAll and so no release would follow
    // from the keyboard.
    if (command && key.sym == SDLK_a) Input::Inject::KeyPress(EKey::SelectAll);
    if (command && key.sym == SDLK_v && Input::TextEntry()) Paste();
    if (KeyOf(key.sym) != EKey::None) Input::Inject::KeyDown(KeyOf(key.sym), key.mod & KMOD_SHIFT);
}

}  // namespace

void InjectEvent(const SDL_Event& event, Vec2 density) {
    // SDL reports the first finger as the mouse.
    const auto toScreen = [&](int x, int y) {
        // The half aims at the middle of the desktop unit before scaling. With a density of 2 and
        // a screen 1440 high, (10, 0) becomes (21, 1439).
        const Vec2 center = (Vec2(x, y) + 0.5f) * density;
        return Vec2{center.x, Screen::Size().y - center.y};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: Input::Inject::PointerMove(toScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Inject::PointerDown(toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Inject::PointerUp(toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: Input::Inject::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: InjectKeyDown(event.key.keysym); break;
        case SDL_KEYUP: Input::Inject::KeyUp(KeyOf(event.key.keysym.sym)); break;
        case SDL_TEXTINPUT: Input::Inject::Text(event.text.text); break;
        case SDL_TEXTEDITING: Input::Inject::Composition(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            Input::Inject::Composition(event.editExt.text);
            // The extended event carries heap text that its receiver must free; `Composition` has
            // copied it by now.
            SDL_free(event.editExt.text);
            break;
        default: break;
    }
}

}  // namespace wm
