#pragma once

#include "engine/core/component.h"

namespace wm {

/// Places its active children that have rectangles in a row, a column or a grid, from the top left, each at its own
/// size. It follows every change by itself.
class GridLayout : public Component {
public:
    GridLayout() : Component(kOrder) {}

    /// Now, for code that needs the result at once.
    void Arrange();

    int m_Columns = 0;  ///< 0 makes one row, 1 one column.
    Vec2 m_Spacing;
    Vec2 m_Padding;      ///< On either side.
    Vec2 m_Align{0.5f};  ///< Of the whole in the rectangle and of each child in its cell: 0 to 1 from the bottom left.
    bool m_FitWidth = false;  ///< Its rectangle takes the width of what it holds.
    bool m_FitHeight = false;

protected:
    void OnStart() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

private:
    static constexpr int kOrder = 10001;  ///< After FitToText.
};

}  // namespace wm
