#pragma once

#include "engine/base/enum_names.h"
#include "engine/core/component.h"

namespace wm {

/// Moves, scales and insets its object once, by as much as the screen's shape has gone from one named ratio towards
/// another.
class UIAjustForScreen : public Component {
public:
    /// Named for a tall screen, and turned over on a wide one: R_9X16 is then 16:9.
    enum class ECommonScreenRatio { R_3X4, R_2X3, R_10X16, R_9X16, R_2X1, R_24X10 };
    BOOST_DESCRIBE_NESTED_ENUM(ECommonScreenRatio, R_3X4, R_2X3, R_10X16, R_9X16, R_2X1, R_24X10)

    /// Only the first call does anything; creation is one.
    void Do();

    /// Width over height.
    static float GetRatioValue(ECommonScreenRatio ratio);
    /// Any value by the same rule.
    static float LearpCalculateValue(ECommonScreenRatio startScreen, ECommonScreenRatio endScreen, float startValue,
                                     float endValue);
    static float LerpCalculateScaleValue(ECommonScreenRatio startScreen, ECommonScreenRatio endScreen,
                                         float endAtValue);

    Vec3 m_LocalPosDelta;
    float m_TopDelta = 0;
    float m_BottomDelta = 0;
    float m_LeftDelta = 0;
    float m_RightDelta = 0;
    float m_ScaleValue = 1;
    ECommonScreenRatio m_StartFromRatio = ECommonScreenRatio::R_2X3;
    ECommonScreenRatio m_AtRatio = ECommonScreenRatio::R_3X4;
    bool AlreadyAdapted = false;
    float ResultScale = 1;  ///< The object's local x scale after `Do`.

protected:
    void OnCreate() override { Do(); }
};

namespace H {

/// Adapts the object itself (not its children) now, in case it has not been active yet.
void CheckUIAdapt(ObjectRef uiObject);

}  // namespace H

}  // namespace wm
