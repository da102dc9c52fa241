#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace wm {

/// The scene's register of live objects, grouped by key. Without it, nothing is registered.
class DynamicObjMgr : public Component {
public:
    using ObjectList = std::vector<Handle<Object>>;

    static void AddDynamicObj(const std::string& key, Object& obj);
    static void RemoveDynamicObj(const std::string& key, const Object& obj);
    /// The live list itself, which stays good (and empty) after its last object has gone; null for an unknown key.
    static std::shared_ptr<const ObjectList> GetDynamicObjList(const std::string& key);

protected:
    void OnCreate() override { mInstance = this; }

private:
    static inline Handle<DynamicObjMgr> mInstance;

    std::map<std::string, std::shared_ptr<ObjectList>> objMap;
};

/// Keeps its object in the register from its start to its end.
class DynamicObj : public Component {
public:
    std::string keyName;

protected:
    void OnStart() override { DynamicObjMgr::AddDynamicObj(keyName, GetObject()); }
    void OnDestroy() override { DynamicObjMgr::RemoveDynamicObj(keyName, GetObject()); }
};

}  // namespace wm
