/*
 * Turns a description or an existing object into a new tree under a given parent, in two passes.
 * The first creates the objects and components and notes which components still need their fields;
 * the second fills those in. Both passes of one call share a local ObjectBuilder, whose lists hold
 * plain pointers into the source and the new tree. Everything is added dormant, and nothing here
 * wakes it.
 */
#include "engine/core/object_builder.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/core/reflection.h"

namespace wm {
namespace {

// An area in fractions, with 0 at the left and bottom and 1 at the right and top. Equal opposite
// edges make a point: "left" is the point (0, 0.5), while "stretch-x" spans 0 to 1 across at half
// height.
struct NamedArea {
    std::string_view name;
    float left, bottom, right, top;
};

constexpr NamedArea kAreas[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"stretch", 0, 0, 1, 1},
    {"stretch-x", 0, 0.5f, 1, 0.5f},    {"stretch-y", 0.5f, 0, 0.5f, 1},
    {"stretch-top", 0, 1, 1, 1},        {"stretch-bottom", 0, 0, 1, 0},
    {"stretch-left", 0, 0, 0, 1},       {"stretch-right", 1, 0, 1, 1},
};

// The reader starts from the passed value, so whatever it leaves untouched keeps that default.
template <class T>
T Read(const DataNode& node, Object& owner, T value = {}) {
    Field<T>::Read(value, node, owner);
    return value;
}

Rect ReadArea(const DataNode& node, Object& owner) {
    // Two items are a point, so this test has to come before the one for lists in general.
    if (node.items.size() == 2) return Rect::Around(Read<Vec2>(node, owner), {});
    if (node.IsList()) return Read<Rect>(node, owner);
    for (const NamedArea& area : kAreas) {
        if (area.name == node.text) return {{area.left, area.bottom}, {area.right, area.top}};
    }
    node.Fail("unknown anchor or pivot '" + node.text + "'");
}

void DescribeRect(Object& object, const DataNode& description) {
    LayoutRect& rect = object.EnsureLayout();
    Rect insets;
    for (const DataNode& entry : description.Entries()) {
        if (entry.key == "anchor") {
            const Rect area = ReadArea(entry, object);
            rect.SetAnchors(area.min, area.max);
        } else if (entry.key == "pivot") {
            rect.SetPivot(ReadArea(entry, object).Center());
        } else if (entry.key == "at") {
            rect.SetAnchoredPosition(Read<Vec2>(entry, object));
        } else if (entry.key == "size") {
            rect.SetSizeDelta(Read<Vec2>(entry, object));
        } else if (entry.key == "insets") {
            insets = Read<Rect>(entry, object);
        } else {
            entry.Fail("unknown key '" + entry.key + "' in a rect");
        }
    }
    // Insets wait until the loop is over because they need the final anchors and pivot, which may
    // be written in any order. They count only on an axis whose anchors differ, and there they
    // override `at` and `size`. With insets of 10 and 20 and a pivot of 0.5, the size delta is -30
    // and the position 10 - 30 * 0.5 = -5.
    Vec2 size = rect.SizeDelta();
    Vec2 position = rect.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.AnchorMin()[axis] == rect.AnchorMax()[axis]) continue;
        size[axis] = -insets.min[axis] - insets.max[axis];
        position[axis] = insets.min[axis] + size[axis] * rect.Pivot()[axis];
    }
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

}  // namespace

Object& ObjectBuilder::Build(const DataNode& description, Object& parent) {
    Object& root = parent.AddDormantChild("");
    try {
        ObjectBuilder builder;
        builder.Describe(root, description);
        for (const auto& [component, fields] : builder.mDescribed) SetFields(*component, *fields);
    } catch (...) {
        // The root already hangs on the parent, so an error from either pass has to take it off
        // again.
        root.Detach();
        throw;
    }
    return root;
}

void ObjectBuilder::Describe(Object& object, const DataNode& description) {
    for (const DataNode& entry : description.Entries()) {
        const std::string& key = entry.key;
        if (key == "name") {
            object.mName = entry.Text();
        } else if (key == "tag") {
            object.mTag = entry.Text();
        } else if (key == "layer") {
            object.mLayer = entry.Text();
        } else if (key == "active") {
            object.mActiveSelf = entry.Flag();
        } else if (key == "position") {
            object.SetLocalPosition(Read<Vec3>(entry, object));
        } else if (key == "scale") {
            object.SetLocalScale(Read<Vec3>(entry, object, Vec3(1)));
        } else if (key == "rotation") {
            // A single number turns about z: 90 means (0, 0, 90).
            object.SetLocalAngles(entry.IsList() ? Read<Vec3>(entry, object) : Vec3(0, 0, Read<float>(entry, object)));
        } else if (key == "children") {
            for (const DataNode& child : entry.List()) Describe(object.AddDormantChild(""), child);
        } else if (key != "rect" && entry.IsList()) {
            // A list under a component's key adds one component of that type per item.
            for (const DataNode& fields : entry.items) AddComponent(object, entry, fields);
        } else if (key != "rect") {
            AddComponent(object, entry, entry);
        }
    }
    // Last, so that it has the final word on x and y wherever `position` was written.
    if (const DataNode* rect = description.Find("rect")) DescribeRect(object, *rect);
}

// `name` supplies the key and the place for an error, `fields` the entries to set later. They are
// the same node unless the key holds a list.
void ObjectBuilder::AddComponent(Object& object, const DataNode& name, const DataNode& fields) {
    const ComponentType* type = ComponentType::Find(name.key);
    std::unique_ptr<Component> component = type ? type->Make() : nullptr;
    if (!component) name.Fail("unknown component '" + name.key + "'");
    // Only the address of the fields is kept, so the description must stay in place until
    // SetFields has run.
    mDescribed.emplace_back(&object.AddDormant(std::move(component)), &fields);
}

void ObjectBuilder::SetFields(Component& component, const DataNode& fields) {
    const ComponentType& type = *ComponentType::Of(component);
    for (const DataNode& entry : fields.Entries()) {
        // These two keys are taken before the declared members, so a declared field called
        // `enabled` or `order` is not reached from here.
        if (entry.key == "enabled") {
            component.mEnabled = entry.Flag();
        } else if (entry.key == "order") {
            component.mOrder = Read<int>(entry, component.GetObject());
        } else if (const Member* member = type.FindMember(entry.key); member && member->read) {
            member->read(&component, entry, component.GetObject());
        } else {
            entry.Fail(Format("{0} has no field '{1}'", type.Name(), entry.key));
        }
    }
}

Object& ObjectBuilder::Copy(const Object& original, Object& parent) {
    ObjectBuilder builder;
    Object& copy = builder.CopyTree(original, parent);
    // mClones has to hold the complete tree before the first field is copied. Of cannot give null
    // here, because CopyTree lists only components whose type it found.
    for (const auto& [from, to] : builder.mCopied) ComponentType::Of(*from)->CopyFields(*from, *to, builder.mClones);
    return copy;
}

Object& ObjectBuilder::CopyTree(const Object& original, Object& parent) {
    Object& copy = parent.AddDormantChild(original.mName);
    mClones.Add(original, copy);
    copy.mTag = original.mTag;
    copy.mLayer = original.mLayer;
    copy.mActiveSelf = original.mActiveSelf;
    copy.mLocalPosition = original.mLocalPosition;
    copy.mLocalScale = original.mLocalScale;
    copy.mLocalAngles = original.mLocalAngles;
    // EnsureLayout derives an anchored position from the local one; the assignment then replaces
    // it with the original's values.
    if (original.mLayout) copy.EnsureLayout().mValues = original.mLayout->mValues;
    // The members above were written directly, without the setters that call Displace.
    copy.Displace();

    for (const auto& component : original.mComponents) {
        const ComponentType* type = ComponentType::Of(*component);
        std::unique_ptr<Component> made = type ? type->Make() : nullptr;
        if (!made) continue;  // It is not declared, or needs arguments.
        Component& twin = copy.AddDormant(std::move(made));
        twin.mEnabled = component->mEnabled;
        twin.mOrder = component->mOrder;
        mClones.Add(*component, twin);
        mCopied.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.mChildren) CopyTree(*child, copy);
    return copy;
}

}  // namespace wm
