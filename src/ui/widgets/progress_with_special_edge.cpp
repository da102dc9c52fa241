/*
 * One value sets both the clip's right padding and the ornament's x, each interpolated between its
 * own two ends, so that they move together.
 */
#include "ui/widgets/progress_with_special_edge.h"

#include "engine/canvas/clip_rect.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(ProgressWithSpecialEdge, Component, mValue, m_Mask, m_MaskPaddingRightValueAt0,
             m_MaskPaddingRightValueAt100, m_SpecialEdgeTrans, m_SpecialEdgeXAt0, m_SpecialEdgeXAt100, SetValue);

void ProgressWithSpecialEdge::SetValue(float value) {
    mValue = std::clamp(value, 0.0f, 100.0f);
    m_Mask->m_Padding.max.x = Lerp(m_MaskPaddingRightValueAt0, m_MaskPaddingRightValueAt100, mValue);
    // The ornament may be missing, but the mask must be set.
    if (!m_SpecialEdgeTrans) return;
    LayoutRect& edge = m_SpecialEdgeTrans->EnsureLayout();
    edge.SetAnchoredPosition({Lerp(m_SpecialEdgeXAt0, m_SpecialEdgeXAt100, mValue), edge.AnchoredPosition().y});
}

}  // namespace wm
