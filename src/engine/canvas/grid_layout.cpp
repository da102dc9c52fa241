/*
 * Measures the children in a first pass and places them in a second. A column is as wide as its
 * widest child and a row as high as its highest. Children that size themselves are updated before
 * they are measured, so nested grids settle from the inside out within one call.
 */
#include "engine/canvas/grid_layout.h"

#include "engine/base/error.h"
#include "engine/canvas/fit_to_text.h"
#include "engine/core/reflection.h"

namespace wm {
namespace {

/// Where each of a run of cells begins, and last where the run ends.
std::vector<float> Starts(const std::vector<float>& sizes, float spacing) {
    // Sizes 10 and 20 with a spacing of 5 give 0, 15 and 35: no spacing follows the last cell.
    std::vector<float> starts{0};
    for (const float size : sizes) starts.push_back(starts.back() + size + spacing);
    if (!sizes.empty()) starts.back() -= spacing;
    return starts;
}

}  // namespace

WM_COMPONENT(GridLayout, Component, m_Columns, m_Spacing, m_Padding, m_Align, m_FitWidth, m_FitHeight);

void GridLayout::Arrange() {
    std::vector<Object*> items = GetObject().Children();
    std::erase_if(items, [](const Object* child) { return !child->IsActiveSelf() || !child->Layout(); });
    // Without items this is 0, but then the loops that divide by it do not run.
    const std::size_t columns = m_Columns > 0 ? std::min<std::size_t>(m_Columns, items.size()) : items.size();

    std::vector<float> widths(columns);
    std::vector<float> heights;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (auto* fitter = items[i]->Get<FitToText>(); fitter && fitter->IsEnabled()) fitter->Fit();
        if (auto* inner = items[i]->Get<GridLayout>(); inner && inner->IsEnabled()) inner->Arrange();
        const Vec2 size = items[i]->Layout()->Size();
        heights.resize(i / columns + 1);
        widths[i % columns] = std::max(widths[i % columns], size.x);
        heights.back() = std::max(heights.back(), size.y);
    }
    const std::vector<float> lefts = Starts(widths, m_Spacing.x);
    const std::vector<float> tops = Starts(heights, m_Spacing.y);
    const Vec2 whole(lefts.back(), tops.back());

    LayoutRect& layout = GetObject().EnsureLayout();
    const Vec2 fitted = whole + m_Padding * 2.0f;
    if (m_FitWidth || m_FitHeight) {
        layout.SetSize({m_FitWidth ? fitted.x : layout.Size().x, m_FitHeight ? fitted.y : layout.Size().y});
    }
    // Shares out the spare room: with 100 to spare, 0.5 leaves 50 on either side. A fitted axis
    // has none.
    const Vec2 corner = layout.LocalRect().min + m_Padding + (layout.Size() - fitted) * m_Align;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 cell(widths[i % columns], heights[i / columns]);
        // Rows run down while y grows upwards: in a whole of 100, a row 30 high that starts at 40
        // has its bottom at 30.
        const Vec2 cellCorner = corner + Vec2(lefts[i % columns], whole.y - tops[i / columns] - cell.y);
        const Rect own = items[i]->Layout()->LocalRect();
        // Taking off `own.min` places the rectangle's corner, wherever the object's origin lies in
        // it.
        items[i]->SetLocalPosition(cellCorner + (cell - own.Size()) * m_Align - own.min);
    }
}

}  // namespace wm
