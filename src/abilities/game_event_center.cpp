/*
 * Hands each event to the listeners under a recursive lock, so that an effect can fire further
 * events from inside OnGameEvent.
 */
#include "abilities/game_event_center.h"

#include <algorithm>
#include <utility>

#include "abilities/game_event.h"
#include "engine/base/log.h"
#include "rules/game_card.h"
#include "rules/stand_in.h"

namespace wm {

void GameEventCenter::AddListener(IGameEventListener* listener) {
    const std::lock_guard lock(mLock);
    if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end()) mListeners.push_back(listener);
}

void GameEventCenter::RemoveListener(IGameEventListener* listener) {
    const std::lock_guard lock(mLock);
    std::erase(mListeners, listener);
}

void GameEventCenter::ClearAllListeners() {
    const std::lock_guard lock(mLock);
    mListeners.clear();
}

void GameEventCenter::FireEvent(const GameEvent& gameEvent) {
    const std::lock_guard lock(mLock);
    // Depth 0 means that no event is being handled, so a new chain starts with fresh counts. The
    // first event is not itself counted.
    if (mDepth == 0) {
        mEventsInChain = 0;
        mChainWasCut = false;
    } else if (mDepth >= kMaxDepth || mEventsInChain >= kMaxEventsInChain) {
        // Warns once for each chain, however many events are dropped.
        if (!std::exchange(mChainWasCut, true))
            Log::Warning("Abilities set each other off without end: events dropped");
        return;
    } else {
        ++mEventsInChain;
    }
    const StandIn deeper(mDepth, mDepth + 1);
    for (IGameEventListener* listener : mListeners) listener->OnGameEvent(gameEvent);
}

void GameEventCenter::FireFaint(const GameEvent& gameEvent) {
    GameCard& card = *gameEvent.EventSrcCard;
    if (card.HasFainted()) return;
    // Marked before firing, so that an effect answering this faint cannot set off a second one for
    // the same card.
    card.SetExtraInfo(&CardInfo::卡牌晕厥已触发, true);
    FireEvent(gameEvent);
}

}  // namespace wm
