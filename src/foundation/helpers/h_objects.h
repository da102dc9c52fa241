#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "foundation/resources/my_resources.h"

/// The helpers that find objects and resources and place things. What is not found is null.
namespace wm::H {

/// The first object below `parent`, active or not and depth first, with this name or slash-separated path.
Object* FindChild(ObjectRef parent, std::string_view name);

/// The component on the named object or, without a name, the first one on or below `parent`.
template <class T>
T* FindChild(ObjectRef parent, std::string_view name = "") {
    if (name.empty()) return parent.object.GetInChildren<T>(ESearch::IncludeInactive);
    const Object* const child = FindChild(parent, name);
    return child ? child->Get<T>() : nullptr;
}

namespace detail {

template <Resource T>
Asset<T> LoadResource(const std::string& name, const std::string& subPath, bool mute, const char* complaint) {
    const std::string path = subPath.empty() ? name : subPath + "/" + name;
    Asset<T> asset = MyResources::Load<T>(path);
    if (!asset && !mute) Log::Error(complaint + path);
    return asset;
}

}  // namespace detail

/// The resource of that name in the folder `subPath`. A missing one is logged unless `muteOnFailed`.
template <Resource T = TextAsset>
Asset<T> GetResource(const std::string& resourceName, const std::string& subPath = "", bool muteOnFailed = false) {
    return detail::LoadResource<T>(resourceName, subPath, muteOnFailed, "Didn't find resource at:");
}

/// The place of an item in a grid whose rows are centred on x = 0 and run downwards from `initY`.
Vec3 CalculateCenteredLayoutItemPos(int index, int itemCountPerRow, float itemWidth, float itemHeight, float initY);

/// Reads hexadecimal digits with or without "#"; white when they are no colour.
Color ColorFromHtmlString(const std::string& colorStr);

}  // namespace wm::H
