/*
 * Reads plain field types from data nodes and looks up copies for cloning. Vectors, rectangles and
 * listed colours share ReadNumbers, which writes straight into the members; unusable input ends in
 * an Error carrying file and line.
 */
#include "engine/core/field.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm {
namespace {

/// Fills `values` from a list of at least `fewest` numbers, or all of them from one number.
void ReadNumbers(const DataNode& node, std::initializer_list<float*> values, std::size_t fewest) {
    // List() itself fails on a map, and nothing counts as an empty list, so it fails here too.
    if (!node.IsText() && (node.List().size() < fewest || node.items.size() > values.size())) {
        node.Fail(Format("'{0}' needs {1} numbers", node.key, values.size()));
    }
    // Members beyond a short list keep their old value: [4, 5] for a Vec3 sets x and y only.
    for (std::size_t i = 0; i < (node.IsText() ? values.size() : node.items.size()); ++i) {
        *values.begin()[i] = static_cast<float>((node.IsText() ? node : node.items[i]).Number());
    }
}

}  // namespace

Tracked* CloneMap::Find(Tracked* original) const {
    // Null is never among the pairs, so it comes back as null.
    const auto found = std::ranges::find(mPairs, original, [](const auto& pair) { return pair.first; });
    return found == mPairs.end() ? original : found->second;
}

void Field<bool>::Read(bool& value, const DataNode& node, Object&) {
    value = node.Flag();
}

void Field<float>::Read(float& value, const DataNode& node, Object&) {
    value = static_cast<float>(node.Number());
}

void Field<std::string>::Read(std::string& value, const DataNode& node, Object&) {
    value = node.Text();
}

void Field<Vec2>::Read(Vec2& value, const DataNode& node, Object&) {
    ReadNumbers(node, {&value.x, &value.y}, 2);
}

void Field<Vec3>::Read(Vec3& value, const DataNode& node, Object&) {
    ReadNumbers(node, {&value.x, &value.y, &value.z}, 2);
}

void Field<Rect>::Read(Rect& value, const DataNode& node, Object&) {
    ReadNumbers(node, {&value.min.x, &value.min.y, &value.max.x, &value.max.y}, 4);
}

void Field<Color>::Read(Color& value, const DataNode& node, Object&) {
    if (node.IsList()) return ReadNumbers(node, {&value.r, &value.g, &value.b, &value.a}, 3);
    const auto color = Color::Parse(node.Text());
    // An unquoted # starts a YAML comment, so such a value arrives as an empty text.
    if (!color) node.Fail("'" + node.text + "' is not a colour (one that begins with # needs quotes)");
    value = *color;
}

}  // namespace wm
