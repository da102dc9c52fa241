/*
 * Clones a canvas template under its own object, moves the label to the chosen corner and rewrites
 * the text each frame. The number comes from a ring of the last 20 frame times, so a single slow
 * frame moves it only a little.
 */
#include <array>
#include <numeric>

#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/template.h"
#include "engine/input/screen.h"

namespace wm {

/// Shows the frames per second in a corner, over every scene from now on.
class FrameRateDisplay : public Component {
public:
    enum class EPlace { LeftTop, LeftBottom, RightTop, RightBottom };
    BOOST_DESCRIBE_NESTED_ENUM(EPlace, LeftTop, LeftBottom, RightTop, RightBottom)

    float CalculateAverageFPS() const {
        const float sum = std::accumulate(mFrameTimes.begin(), mFrameTimes.end(), 0.0f);
        // Frames over seconds: 20 frames of 0.02 s sum to 0.4 and give 50. The test avoids a
        // division by zero.
        return sum > 0 ? static_cast<float>(mFrameTimes.size()) / sum : 0;
    }

    EPlace m_DisplayPlace = EPlace::LeftTop;

protected:
    void OnStart() override {
        GetObject().KeepAcrossScenes();
        auto& canvas = *Template::Root("Utilities/FrameRate").Clone(&GetObject()).Get<Canvas>();
        if (Screen::Width() <= Screen::Height()) {
            // On an upright or square screen the reference size is turned to match.
            std::swap(canvas.m_ReferenceSize.x, canvas.m_ReferenceSize.y);
            canvas.m_Match = 0;
        }
        mText = canvas.GetObject().GetInChildren<Label>();
        MoveToCorner();
    }

    void OnFrame() override {
        // Unscaled time keeps the reading true when the game is slowed or paused.
        mFrameTimes[mCurrentFrame] = Time::UnscaledDelta();
        mCurrentFrame = (mCurrentFrame + 1) % mFrameTimes.size();
        mText->m_Text = Concat("FPS: ", std::lrint(CalculateAverageFPS()));
    }

private:
    /// Mirrors the template's label, which is at the top left.
    void MoveToCorner() const {
        const bool right = m_DisplayPlace == EPlace::RightTop || m_DisplayPlace == EPlace::RightBottom;
        const bool top = m_DisplayPlace == EPlace::LeftTop || m_DisplayPlace == EPlace::RightTop;
        LayoutRect& rect = *mText->GetObject().Layout();
        rect.SetAnchors(Vec2(right, top), Vec2(right, top));
        // The offset must point inwards from the new corner: (10, -5) at the top left becomes
        // (-10, 5) at the bottom right.
        rect.SetAnchoredPosition(rect.AnchoredPosition() * Vec2(right ? -1 : 1, top ? 1 : -1));
        if (right) mText->m_Align = ETextAlign::Right;
    }

    Handle<Label> mText;
    std::array<float, 20> mFrameTimes{};
    std::size_t mCurrentFrame = 0;
};
WM_COMPONENT(FrameRateDisplay, Component, m_DisplayPlace);

}  // namespace wm
