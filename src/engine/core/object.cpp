/*
 * Keeps the scene tree, in which parents own their children and a root stands above the top-level
 * objects. Moves take an object out of its parent's list and put it into another. Changes that can
 * affect activity end in RefreshActivity, which marks the whole subtree before it hands the
 * changed components to Component::CatchUp.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/core/object_builder.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace wm {
namespace {

Object& OrRoot(Object* parent) {
    return parent ? *parent : World::Current().Root();
}

template <class Matches>
Object* FindActive(Matches matches) {
    Object* found = nullptr;
    for (Object* top : World::Current().Root().Children()) {
        top->ForEachInTree(ESearch::ActiveOnly, [&](Object& object) {
            // The walk visits its starting object even when that is switched off, hence the
            // IsActive test. It can't stop early, so `!found` keeps the first match.
            if (!found && object.IsActive() && matches(object)) found = &object;
        });
    }
    return found;
}

}  // namespace

Object::Object(std::string name) : mName(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = OrRoot(parent).AddDormantChild(std::move(name));
    object.RefreshActivity();
    return object;
}

Object& Object::Clone(Object* parent) const {
    Object& copy = ObjectBuilder::Copy(*this, *World::Current().mShelf);
    // The copy is put together on the shelf; this moves it into place and refreshes its activity
    // there.
    copy.SetParent(parent, EKeep::LocalPlace);
    return copy;
}

void Object::Destroy(float delay) {
    // Only queues the object, which is still usable when this returns.
    World::Current().mDoomed.push_back({this, Time::Now() + delay});
}

void Object::KeepAcrossScenes() {
    if (Parent()) return Parent()->KeepAcrossScenes();
    mKept = true;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + mName : mName;
}

void Object::SetActive(bool active) {
    mActiveSelf = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*> changed;
    // Marking comes first, so that whatever CatchUp runs sees the new state throughout the
    // subtree.
    MarkActivity(changed);
    if (!changed.empty()) Component::CatchUp(std::move(changed));
}

void Object::MarkActivity(std::vector<Component*>& changed) {
    const bool active = mActiveSelf && !mDying && mParent->mActive;
    // Stores the new state and compares the old. If nothing changed here, nothing below can have
    // changed through it, so the walk stops. Needs a parent, so it must not be called on the root.
    if (std::exchange(mActive, active) == active) return;
    for (const auto& component : mComponents) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : mChildren) child->MarkActivity(changed);
}

Object& Object::AddDormantChild(std::string name) {
    Object& child = *mChildren.emplace_back(new Object(std::move(name)));
    child.mParent = this;
    return child;
}

std::unique_ptr<Object> Object::Detach() {
    // Leaves mParent as it was, which SetSiblingIndex relies on to put the object back. The caller
    // must store the result, or the object is destroyed with all below it.
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    mParent->mChildren.erase(place);
    return self;
}

void Object::MoveUnder(Object& parent) {
    parent.mChildren.push_back(Detach());
    mParent = &parent;
    Displace();
}

void Object::SetParent(Object* parent, EKeep keep) {
    // Checked before anything moves, since a cycle would cut the branch off from the root and make
    // walks up the parents endless.
    if (parent && parent->IsWithin(*this)) throw Error("'" + Path() + "' cannot become a child of itself");
    // A copy, not a reference: Placed returns the object's own cache, which the move makes stale.
    const Placement before = Placed();
    MoveUnder(OrRoot(parent));
    if (keep == EKeep::WorldPlace) Restore(before);
    RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
    return *At(mChildren, index);
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = mParent->mChildren;
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), std::move(self));
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mName != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so when the rest of the path fails under one, the search goes
        // on with the next.
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::Find(std::string_view path) {
    // The leading slash makes only whole names match: "b/c" finds "a/b/c" but not "ab/c". The last
    // name is compared first, which spares building most paths.
    const std::string ending = "/" + std::string(path);
    const std::string_view name = std::string_view(ending).substr(ending.rfind('/') + 1);
    return FindActive(
        [&](const Object& object) { return object.mName == name && ("/" + object.Path()).ends_with(ending); });
}

Object* Object::FindWithTag(std::string_view tag) {
    return FindActive([&](const Object& object) { return object.mTag == tag; });
}

Component& Object::AddDormant(std::unique_ptr<Component> component) {
    component->mObject = this;
    return *mComponents.emplace_back(std::move(component));
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = AddDormant(std::move(component));
    Component::CatchUp({&added});
    return added;
}

bool Object::SendMessage(std::string_view handler, const std::string& argument) {
    bool handled = false;
    // GetAll returns a separate list, so a handler may add components during the loop. Activity is
    // not checked, so inactive objects get messages too.
    for (Component* component : GetAll<Component>()) {
        if (const HandlerCall call = FindHandler(*component, handler)) {
            call(*component, argument);
            handled = true;
        }
    }
    return handled;
}

}  // namespace wm
