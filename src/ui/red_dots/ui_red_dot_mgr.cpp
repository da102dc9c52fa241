/*
 * Keeps a set of the state names that are on and, for each name, the badges to show or hide with
 * it. SetState updates both, and AddRedDot gives a badge the present state as it joins. A scene
 * load rebuilds the badge lists but leaves the states alone, so a state may be set before its
 * badge exists.
 */
#include "ui/red_dots/ui_red_dot_mgr.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace wm {

WM_COMPONENT(UIRedDot, Component, m_StateName);
WM_COMPONENT(UIRedDotMgr, Component);

std::string UIRedDotMgr::CardState(uint32_t cardID) {
    return Concat("卡牌状态变化", cardID);
}

std::string UIRedDotMgr::ItemState(uint32_t itemID) {
    return Concat("食物道具状态变化", itemID);
}

void UIRedDotMgr::SetState(const std::string& stateName, bool state) {
    if (!mInstance) return;
    if (state) {
        mInstance->mNameStateDic.insert(stateName);
    } else {
        mInstance->mNameStateDic.erase(stateName);
    }
    // Works on a copy, so the loop holds even if showing a badge changes the list.
    for (const auto& dot : std::vector(mInstance->mNameRedDotListDic[stateName])) SetActive(dot, state);
}

bool UIRedDotMgr::GetState(const std::string& stateName) {
    return mInstance && mInstance->mNameStateDic.contains(stateName);
}

void UIRedDotMgr::AddRedDot(const std::string& stateName, UIRedDot& redDot) {
    if (!mInstance || stateName.empty()) return;
    // Keeps a badge that is added twice from being listed twice.
    RemoveRedDot(stateName, redDot);
    mInstance->mNameRedDotListDic[stateName].emplace_back(&redDot);
    SetActive(&redDot, GetState(stateName));
}

// The badge stays as visible as it was and the state is kept; it just stops following changes.
void UIRedDotMgr::RemoveRedDot(const std::string& stateName, const UIRedDot& uiRedDot) {
    if (mInstance) std::erase(mInstance->mNameRedDotListDic[stateName], &uiRedDot);
}

void UIRedDotMgr::OnStart() {
    Scenes::Loaded().Add(*this, [this](const std::string&) { OnSceneLoaded(); });
}

void UIRedDotMgr::OnSceneLoaded() {
    mNameRedDotListDic.clear();
    // Badges whose state is off are inactive themselves, so a search of active objects would miss
    // them.
    for (UIRedDot* dot : World::Current().Root().GetAllInChildren<UIRedDot>(ESearch::IncludeInactive)) {
        // Such a badge is only reported; AddRedDot then ignores it.
        if (dot->m_StateName.empty()) Log::Error("UIRedDotCtrl OnEnable stateName is empty");
        AddRedDot(dot->m_StateName, *dot);
    }
}

}  // namespace wm
