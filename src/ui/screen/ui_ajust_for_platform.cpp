/*
 * Adds an offset to its object's position and multiplies its scale once, at start; with an empty
 * platform list only the editor preview can trigger this.
 */
#include "ui/screen/ui_ajust_for_platform.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(UIAjustForPlatform, Component, m_LocalPosDelta, m_ScaleValue, mForPlatforms, m_TestTrue);

void UIAjustForPlatform::OnStart() {
    if (std::ranges::count(mForPlatforms, Device::Platform()) == 0 && !(m_TestTrue && Device::IsEditor())) return;
    GetObject().SetLocalPosition(GetObject().LocalPosition() + m_LocalPosDelta);
    GetObject().SetLocalScale(GetObject().LocalScale() * m_ScaleValue);
}

}  // namespace wm
