#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/handle.h"
#include "engine/core/layout_rect.h"

namespace wm {

class Component;

/// Whether a search also looks at inactive objects below the one it starts from.
enum class ESearch { ActiveOnly, IncludeInactive };

/// What stays as it is when an object changes parent.
enum class EKeep { WorldPlace, LocalPlace };

/// A node of the scene tree: a name, a place, and the components that give it looks and behaviour.
///
/// A parent owns its children and an object its components. An object is active when it and all its ancestors are
/// switched on; only then do its components get callbacks.
class Object final : public Tracked {
public:
    ~Object() override;

    // Making and unmaking

    /// A new active object, at the top of the scene when there is no parent.
    static Object& Create(std::string name, Object* parent = nullptr);

    /// A deep copy of a template or of any live object, with the same local place under `parent`. The components'
    /// declared fields are copied; references and bindings into the original lead into the copy instead.
    Object& Clone(Object* parent = nullptr) const;

    /// Removes it with all below it at the end of the frame, or of the frame `delay` seconds from now.
    void Destroy(float delay = 0);

    /// Lets the top-level object that this one belongs to survive scene loads.
    void KeepAcrossScenes();

    // Identity

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top of the scene down to this object, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    /// What picking tells objects apart by.
    const std::string& Layer() const { return mLayer; }
    void SetLayer(std::string layer) { mLayer = std::move(layer); }

    // Activity

    /// Its own switch.
    bool IsActiveSelf() const { return mActiveSelf; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return mActive; }
    /// The created, enabled and disabled callbacks run inside this call.
    void SetActive(bool active);

    // The tree

    Object* Parent() const { return mParent && mParent->mParent ? mParent : nullptr; }
    /// Makes it the last child of `parent`, or a top-level object.
    void SetParent(Object* parent, EKeep keep = EKeep::WorldPlace);
    /// True for itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Object& Child(int index) const;
    /// A snapshot, which stays good while the loop over it changes the tree.
    std::vector<Object*> Children() const;

    /// Later siblings are drawn over earlier ones on a canvas.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(mParent->ChildCount() - 1); }

    /// The child, active or not, with this name or at this slash-separated path.
    Object* FindChild(std::string_view path) const;
    /// The first active object of the world, in tree order, with this name or whose path ends like this.
    static Object* Find(std::string_view path);
    static Object* FindWithTag(std::string_view tag);

    /// Calls `visit(Object&)` for it and everything below it in tree order. `visit` must not change the tree.
    template <class Visit>
    void ForEachInTree(ESearch search, Visit&& visit) {
        visit(*this);
        for (const auto& child : mChildren) {
            if (child->mActiveSelf || search == ESearch::IncludeInactive) child->ForEachInTree(search, visit);
        }
    }

    // Place

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, mLocalPosition.z)); }
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

    /// A negative scale mirrors.
    Vec3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// The product of its own and its ancestors' scales.
    Vec3 WorldScale() const { return Placed().scale; }

    /// Degrees about each axis. The picture stays flat, so a turn about x or y shows as a narrowing.
    Vec3 LocalAngles() const { return mLocalAngles; }
    void SetLocalAngles(Vec3 degrees);
    /// Degrees counter-clockwise, about z.
    float LocalRotation() const { return mLocalAngles.z; }
    void SetLocalRotation(float degrees) { SetLocalAngles({mLocalAngles.x, mLocalAngles.y, degrees}); }
    float Rotation() const { return Placed().rotation; }
    void SetRotation(float degrees);

    const Affine& LocalToWorld() const { return Placed().toWorld; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Its rectangle when it is a canvas element; null otherwise.
    LayoutRect* Layout() const { return mLayout.get(); }
    /// Its rectangle, which it gets now if it had none.
    LayoutRect& EnsureLayout();

    // Components. T may also be a base class or an interface.

    /// On an active object the new component is created and enabled inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }

    /// On this object or the first below it that has one.
    template <class T>
    T* GetInChildren(ESearch search = ESearch::ActiveOnly) {
        T* found = nullptr;
        ForEachInTree(search, [&](Object& object) { found = found ? found : object.Get<T>(); });
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(ESearch search = ESearch::ActiveOnly) {
        std::vector<T*> all;
        ForEachInTree(search, [&](Object& object) { object.Collect(all); });
        return all;
    }

    /// Calls the handler of that name on each of its components that declares one; says whether any did.
    bool SendMessage(std::string_view handler, const std::string& argument = {});

private:
    friend class Component;
    friend class LayoutRect;
    friend class ObjectBuilder;
    friend class World;

    /// Where it is in the world; worked out when asked for, and kept until something moves.
    struct Placement {
        Affine toWorld;
        float z = 0;
        float rotation = 0;
        Vec3 scale{1};
        Rect rect;
    };

    explicit Object(std::string name);

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }

    /// A last child that stays inactive until `RefreshActivity`, so that it can be put together undisturbed.
    Object& AddDormantChild(std::string name);
    Component& AddDormant(std::unique_ptr<Component> component);
    void MoveUnder(Object& parent);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);
    const Placement& Placed() const;
    void Displace();
    void Restore(const Placement& placement);

    std::string mName;
    std::string mTag;
    std::string mLayer;
    Object* mParent = nullptr;
    std::vector<std::unique_ptr<Object>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::unique_ptr<LayoutRect> mLayout;

    Vec3 mLocalPosition;
    Vec3 mLocalScale{1};
    Vec3 mLocalAngles;
    mutable Placement mPlacement;
    mutable bool mPlaced = false;

    bool mActiveSelf = true;
    bool mActive = false;
    bool mKept = false;
    bool mDying = false;
};

}  // namespace wm
