/*
 * Starts a context with the event, the game and the id generator, all held as plain pointers that
 * must outlive it, and copies the source card, source item and damage details only when the event
 * has them.
 */
#include "abilities/event_context.h"

#include "rules/game_base.h"

namespace wm {

EventContext::EventContext(const GameEvent& gameEvent, GameBase& game, IdGenerator& idGenerator) {
    Set(&Ctx::事件源, &gameEvent);
    Set(&Ctx::当前游戏对象, &game);
    Set(&Ctx::ID生成器, &idGenerator);
    if (gameEvent.EventSrcCard) Set(&Ctx::事件源卡牌, gameEvent.EventSrcCard);
    if (gameEvent.EventSrcItem) Set(&Ctx::事件源道具, gameEvent.EventSrcItem);
    const auto& params = gameEvent.Params;
    if (params.Has(&EventParam::伤害来源)) Set(&Ctx::伤害来源, params.Get(&EventParam::伤害来源));
    if (params.Has(&EventParam::伤害值)) Set(&Ctx::伤害值, params.Get(&EventParam::伤害值));
}

GameEventCenter& EventContext::Events() const {
    return Get(&Ctx::当前游戏对象)->GameEventCenter;
}

uint32_t EventContext::NextId() const {
    return Get(&Ctx::ID生成器)->NextId();
}

}  // namespace wm
