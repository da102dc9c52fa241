/*
 * Measures the label's text and resizes the object's rectangle one axis at a time, keeping the
 * margins between the two rectangles.
 */
#include "engine/canvas/fit_to_text.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(FitToText, Component, m_Label, m_FitWidth, m_FitHeight, m_MinSize, m_MaxSize);

void FitToText::Fit() {
    if (!m_Label) m_Label = GetObject().GetInChildren<Label>(ESearch::IncludeInactive);
    if (!m_Label) return;
    LayoutRect& layout = GetObject().EnsureLayout();
    const auto fit = [&](int axis, float text) {
        Vec2 size = layout.Size();
        // Zero when the label is on this very object.
        const float margins = size[axis] - m_Label->GetObject().EnsureLayout().Size()[axis];
        // Text 80.3 wide with margins of 20 wants 81 + 20 = 101. The minimum is applied last, so
        // it wins over a smaller maximum.
        const float wanted = std::max(std::min(std::ceil(text) + margins, m_MaxSize[axis]), m_MinSize[axis]);
        if (std::abs(std::exchange(size[axis], wanted) - wanted) > 0.01f) layout.SetSize(size);
    };
    // The height depends on how the text wraps at the new width.
    if (m_FitWidth) fit(0, m_Label->PreferredWidth());
    if (m_FitHeight) fit(1, m_Label->PreferredHeight());
}

}  // namespace wm
