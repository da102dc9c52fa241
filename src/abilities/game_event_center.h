#pragma once

#include <mutex>
#include <vector>

#include "rules/fwd.h"

namespace wm {

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;

    virtual void OnGameEvent(const GameEvent& gameEvent) = 0;
};

/// Passes the events of one game to its listener: the shop or the battle. An event is handled at once, so one that
/// an effect raises is over before that effect goes on.
///
/// Abilities can feed each other without end, so a chain of events is cut where it gets too deep or too long.
class GameEventCenter {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxEventsInChain = 10'000;

    /// Listeners are not owned, and must not come or go while an event is being handled.
    void AddListener(IGameEventListener* listener);
    void RemoveListener(IGameEventListener* listener);
    void ClearAllListeners();
    template <class T>
    void RemoveListersOfType() {
        const std::lock_guard lock(mLock);
        std::erase_if(mListeners, [](IGameEventListener* listener) { return dynamic_cast<T*>(listener); });
    }

    void FireEvent(const GameEvent& gameEvent);
    /// Fires a `卡牌晕厥`, unless its card's death has already had one.
    void FireFaint(const GameEvent& gameEvent);

private:
    std::recursive_mutex mLock;
    std::vector<IGameEventListener*> mListeners;
    int mDepth = 0;
    int mEventsInChain = 0;
    bool mChainWasCut = false;
};

}  // namespace wm
