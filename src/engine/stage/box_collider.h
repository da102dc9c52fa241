#pragma once

#include <optional>
#include <string_view>

#include "engine/stage/drawable.h"

namespace wm {

/// For a component that wants the presses on its object's collider. They arrive even under canvas elements.
class IColliderHandler {
public:
    virtual void OnColliderDown() {}
    /// The press has ended, wherever.
    virtual void OnColliderUp() {}
    /// After `OnColliderUp`, when the press was released over the same collider.
    virtual void OnColliderClick() {}

protected:
    ~IColliderHandler() = default;
};

/// A rectangle of the world that the pointer can pick.
class BoxCollider : public Component {
public:
    /// The enabled collider under a screen point, among the objects of a layer or, without one, among all. Of
    /// several it is the one whose object is drawn in front.
    static BoxCollider* Pick(Vec2 screenPoint, std::optional<std::string_view> layer = std::nullopt);

    Rect LocalBounds() const;
    /// The upright rectangle around it in the world.
    Rect Bounds() const { return GetObject().LocalToWorld().Bounds(LocalBounds()); }
    bool Contains(Vec2 worldPoint) const;

    std::optional<Vec2> m_Size;  ///< Without one it follows the object's sprite, or else is one unit square.
    Vec2 m_Center;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Depth DrawnDepth() const;
};

}  // namespace wm
