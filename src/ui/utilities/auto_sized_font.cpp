/*
 * Compares the label's text with the last one seen on each frame, and on a change picks one of two
 * routines that step the font size. The width is measured anew at each step, so a step sees the
 * effect of the one before it.
 */
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"

namespace wm {

/// After each change of its label's text, steps the font size once a frame until the text about fills its width.
class AutoSizedFont : public Component {
public:
    int m_MaxFontSize = 0;
    int m_MinFontSize = 0;

protected:
    void OnStart() override {
        mText = GetObject().Get<Label>();
        if (!mText) Log::Error("AutoSizedFont: No Text Component found on object " + GetObject().Name());
    }

    void OnFrame() override {
        if (!mText || mText->m_Text == mCurString) return;
        mCurString = mText->m_Text;
        if (MustShrink()) return Restart(FontShrink());
        // The gap to 0.7 leaves a text alone that already fits well: in a width of 200, growth
        // starts only at a preferred width of 140 or less.
        if (MayGrow() && mText->PreferredWidth() <= kLooseFit * Width()) Restart(FontGrow());
    }

private:
    float Width() const { return GetObject().EnsureLayout().Size().x; }
    bool MustShrink() const { return mText->PreferredWidth() > Width() && mText->m_FontSize > m_MinFontSize; }
    bool MayGrow() const { return mText->PreferredWidth() < Width() && mText->m_FontSize < m_MaxFontSize; }

    void Restart(Routine routine) {
        // A loop still running for the old text would step the same font size against the new one.
        StopAllRoutines();
        StartRoutine(std::move(routine));
    }

    Routine FontShrink() const {
        while (MustShrink()) {
            --mText->m_FontSize;
            co_await NextFrame();
        }
    }

    Routine FontGrow() const {
        while (MayGrow()) {
            ++mText->m_FontSize;
            co_await NextFrame();
        }
    }

    static constexpr float kLooseFit = 0.7f;

    Handle<Label> mText;
    std::string mCurString;
};
WM_COMPONENT(AutoSizedFont, Component, m_MaxFontSize, m_MinFontSize);

}  // namespace wm
