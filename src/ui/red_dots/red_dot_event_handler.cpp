#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "ui/red_dots/ui_red_dot_mgr.h"

namespace wm {

/// Turns the profile's unlocks into red dots. It begins to listen after a second, so that the cards which a new
/// profile starts with are not marked.
class RedDotEventHandler : public Component {
protected:
    void OnStart() override {
        DelayCall(1, [this] { 初始化(); });
    }

private:
    void 初始化() {
        EventMgr::AddEventHandler("UnlockGameItem", {this, &RedDotEventHandler::食物道具解锁状态发生变化});
        EventMgr::AddEventHandler("UnlockGameCard", {this, &RedDotEventHandler::角色卡牌解锁状态发生变化});
    }

    void 角色卡牌解锁状态发生变化(const std::any& param) { MarkAsNew(param, UIRedDotMgr::CardState); }
    void 食物道具解锁状态发生变化(const std::any& param) { MarkAsNew(param, UIRedDotMgr::ItemState); }

    static void MarkAsNew(const std::any& param, std::string (*stateOf)(uint32_t)) {
        const auto* id = std::any_cast<uint32_t>(&param);
        if (!id) return;
        UIRedDotMgr::SetState(stateOf(*id), true);
        UIRedDotMgr::SetState(UIRedDotMgr::kCardBookState, true);
    }
};
WM_COMPONENT(RedDotEventHandler, Component);

}  // namespace wm
