#pragma once

#include "engine/base/enum_names.h"
#include "engine/core/component.h"

namespace wm {

/// Scales its object once, by how much wider than 3:2 (or 2:3) the screen is.
class UIAdapter : public Component {
public:
    /// A `FullScreenSprite` then grows until it covers the screen.
    enum class EObjType { Simple, FullScreenSprite };
    BOOST_DESCRIBE_NESTED_ENUM(EObjType, Simple, FullScreenSprite)

    static float AccrodingScreenRatio();
    static float ScreenRatioChangedValue();

    void AdaptSimpleGameObject() const;
    void AdaptFullScreenSprite() const;

    EObjType m_Type = EObjType::Simple;
    float m_ClampMaxValue = 2;
    float m_ClampMinValue = 0.1f;
    bool mAlreadyAdapted = false;

protected:
    void OnCreate() override;
};

/// Scales a sprite to cover the camera's view, or an image to cover its canvas.
class AutoFitBackground : public Component {
public:
    /// Without a sprite it keeps trying until there is one.
    void AutoFit();

    bool AutoFitOnStart = true;
    float DelayFit = 0;
    bool m_FollowScreen = false;  ///< Fits again when the window is resized.

protected:
    void OnStart() override;
    void OnLateFrame() override;
};

/// Makes its object's canvas keep its height on a screen wider than 2:3, and its width otherwise.
class CanvasAdapter : public Component {
public:
    static bool IsWiderThanStandard();

protected:
    void OnStart() override;
};

}  // namespace wm
