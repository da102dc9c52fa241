/*
 * Injects raw events and checks what the game sees of them frame by frame. Events wait until
 * BeginFrame() takes what one frame may show. The input state is shared by the whole program, so
 * both tests begin with Reset().
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/base/format.h"

namespace wm {
namespace {

/// What the pointer does in each frame until nothing is pending.
std::string PointerStory() {
    std::string story;
    while (Input::Inject::IsPending()) {
        Input::BeginFrame();
        const char* state = Input::PointerDown()   ? "down"
                            : Input::PointerUp()   ? "up"
                            : Input::PointerLost() ? "lost"
                            : Input::PointerHeld() ? "held"
                                                   : "free";
        story += Concat(state, "@", Input::PointerPosition().x, " ");
    }
    return story;
}

TEST(Input, GesturesFasterThanAFrameAreSeenStepByStep) {
    Input::Reset();
    Input::Inject::PointerDown({1, 0});
    Input::Inject::PointerUp({1, 0});
    Input::Inject::PointerDown({2, 0});
    Input::Inject::PointerMove({5, 0});
    Input::Inject::PointerUp({9, 0});
    Input::Inject::PointerMove({3, 0});
    // Presses and releases get frames of their own. The move to 5 is not seen, as the frame before
    // the release already has the pointer at 9.
    EXPECT_EQ(PointerStory(), "down@1 up@1 down@2 held@9 up@9 free@3 ");

    Input::Inject::PointerDown({1, 0});
    Input::Inject::PointerLost();
    Input::Inject::PointerUp({1, 0});
    // After the loss the release finds nothing held and shows as free, not as up.
    EXPECT_EQ(PointerStory(), "down@1 lost@1 free@1 ");
}

TEST(Input, HeldKeyRepeatsAsTypingButGoesDownOnce) {
    Input::Reset();
    Input::Inject::KeyDown(EKey::Backspace);
    Input::Inject::Composition("ni");
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyDown(EKey::Backspace));
    EXPECT_EQ(Input::Composition(), "ni");

    Input::Inject::Text("你");
    // The key was not let go in between, so this is a repeat: a keystroke again, but no new
    // KeyDown.
    Input::Inject::KeyDown(EKey::Backspace);
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyDown(EKey::Backspace));
    EXPECT_EQ(Input::Composition(), "");
    ASSERT_EQ(Input::Keystrokes().size(), 2);
    EXPECT_EQ(Input::Keystrokes()[0].text, "你");
    EXPECT_EQ(Input::Keystrokes()[1].key, EKey::Backspace);
}

}  // namespace
}  // namespace wm
