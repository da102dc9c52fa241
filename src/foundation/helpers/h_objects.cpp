/*
 * Finds objects by name, computes grid places and reads colours, in functions that are independent
 * of each other.
 */
#include "foundation/helpers/h_objects.h"

namespace wm::H {

Object* FindChild(ObjectRef parent, std::string_view name) {
    Object* found = nullptr;
    // The walk goes on after a hit, so the condition keeps the first one and spares further
    // searches.
    parent.object.ForEachInTree(ESearch::IncludeInactive,
                                [&](const Object& object) { found = found ? found : object.FindChild(name); });
    return found;
}

Vec3 CalculateCenteredLayoutItemPos(int index, int itemCountPerRow, float itemWidth, float itemHeight, float initY) {
    if (itemCountPerRow < 1) throw Error("A row of a layout needs room for at least one item");
    const int column = index % itemCountPerRow;
    const int row = index / itemCountPerRow;
    // With 3 items of width 100 per row, the columns lie at -100, 0 and 100; index 4 is column 1
    // of row 1, so x is 0.
    return {column * itemWidth - (itemCountPerRow - 1) * itemWidth / 2, initY - row * itemHeight, 0};
}

Color ColorFromHtmlString(const std::string& colorStr) {
    return Color::Parse(colorStr.starts_with('#') ? colorStr : "#" + colorStr).value_or(Color{});
}

}  // namespace wm::H
