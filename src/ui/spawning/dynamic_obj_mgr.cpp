/*
 * Files objects under string keys in one shared map, where an object is listed once per key and a
 * key goes when its list is empty.
 */
#include "ui/spawning/dynamic_obj_mgr.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(DynamicObjMgr, Component);
WM_COMPONENT(DynamicObj, Component, keyName);

void DynamicObjMgr::AddDynamicObj(const std::string& key, Object& obj) {
    if (!mInstance) return;
    auto& list = mInstance->objMap[key];
    if (!list) list = std::make_shared<ObjectList>();
    if (std::count(list->begin(), list->end(), &obj) == 0) list->emplace_back(&obj);
}

void DynamicObjMgr::RemoveDynamicObj(const std::string& key, const Object& obj) {
    if (!GetDynamicObjList(key)) return;
    ObjectList& list = *mInstance->objMap[key];
    std::erase(list, &obj);
    // Holders of the old list keep it, but a later add under this key starts a new one.
    if (list.empty()) mInstance->objMap.erase(key);
}

std::shared_ptr<const DynamicObjMgr::ObjectList> DynamicObjMgr::GetDynamicObjList(const std::string& key) {
    return mInstance && mInstance->objMap.contains(key) ? mInstance->objMap[key] : nullptr;
}

}  // namespace wm
