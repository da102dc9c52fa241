#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace wm {

/// A badge, whose object is shown while the state of its name is on.
class UIRedDot : public Component {
public:
    std::string m_StateName;
};

/// The named states behind the badges that mark what is new. They last for the run and are not saved. The badges of a
/// scene are found when it is loaded; one that is made later needs AddRedDot.
class UIRedDotMgr : public Component {
public:
    /// The card book has something new.
    static constexpr char kCardBookState[] = "图鉴状态变化";
    /// This card or food is new.
    static std::string CardState(uint32_t cardID);
    static std::string ItemState(uint32_t itemID);

    static void SetState(const std::string& stateName, bool state);
    static bool GetState(const std::string& stateName);

    static void AddRedDot(const std::string& stateName, UIRedDot& redDot);
    static void RemoveRedDot(const std::string& stateName, const UIRedDot& uiRedDot);

protected:
    void OnCreate() override { mInstance = this; }
    void OnStart() override;

private:
    void OnSceneLoaded();

    static inline Handle<UIRedDotMgr> mInstance;

    std::set<std::string> mNameStateDic;  ///< The states that are on.
    std::map<std::string, std::vector<Handle<UIRedDot>>> mNameRedDotListDic;
};

}  // namespace wm
