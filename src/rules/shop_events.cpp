// How the cards in the shop answer an event.
#include "abilities/card_abilities.h"
#include "abilities/event_context.h"
#include "abilities/skill.h"
#include "rules/game_card.h"
#include "rules/shop.h"

namespace wm {

// Each step walks a copy of its row, and each card that has left is taken before it runs: the abilities change the
// rows, and the events they raise come back here.
void Shop::OnGameEvent(const GameEvent& gameEvent) {
    if (gameEvent.TeamID > 0 && gameEvent.TeamID != TeamID()) return;
    EventContext context = CreateContext(gameEvent);
    CardAbilities abilities(gameEvent, context);

    for (const CardPtr& card : Team.GetOnlyCards()) abilities.RunSkill(card);
    for (const CardPtr& card : Slots::Occupants(ShopCards)) {
        if (card->Position == ECardPosition::Shop) abilities.RunSkill(card);
    }

    if (const CardPtr eaten = std::exchange(mJustBoughtBeenEatenCard, nullptr)) abilities.RunEatenCard(eaten);
    if (const CardPtr sold = std::exchange(mJustSoldOutCard, nullptr)) abilities.RunDepartedCard(sold);
    for (const CardPtr& card : std::exchange(JustFaintCards, {})) abilities.RunDepartedCard(card);

    const CardList cards = Team.GetOnlyCards();
    for (const CardPtr& card : cards) abilities.RunBuff(card);
    for (const CardPtr& card : cards) {
        // Unlike in battle, an extra skill runs its row's count twice over.
        if (card->ExtraSkill) abilities.RunExtraSkill(card, card->ExtraSkill->Proto->EffectPerformTimes);
    }
}

EventContext Shop::CreateContext(const GameEvent& gameEvent) {
    EventContext context(gameEvent, mGame, mIdGenerator);
    context.Set(&Ctx::战斗中, false);
    context.Set(&Ctx::事件源队伍, &Team);
    context.Set(&Ctx::商店, this);
    if (mCurrentShopOperations) context.Set(&Ctx::商店操作记录, mCurrentShopOperations.get());
    context.Set(&Ctx::技能源己方队伍, &Team);
    return context;
}

}  // namespace wm
