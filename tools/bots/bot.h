#pragma once

#include <memory>
#include <random>
#include <string_view>

#include "tools/bots/shop_move.h"
#include "tools/bots/shop_view.h"

namespace wm {

/// A player without hands: it only says what it would do next. It watches no ads, and never draws from
/// the game's own generator.
class Bot {
public:
    /// "random" or "sensible"; an Error for any other name.
    static std::unique_ptr<Bot> Named(std::string_view name, uint32_t seed);

    virtual ~Bot() = default;

    virtual ShopMove NextMove(const ShopView& view) = 0;
};

/// Tries anything, legal or not, and now and then ends its turn.
class RandomBot : public Bot {
public:
    explicit RandomBot(uint32_t seed) : mRandom(seed) {}

    ShopMove NextMove(const ShopView& view) override;

private:
    int Below(int bound) { return static_cast<int>(mRandom() % bound); }
    /// Mostly a slot of the row, and sometimes one just outside it.
    int SlotOf(int rowLength);

    std::mt19937 mRandom;
};

/// Plays as a careful beginner would, from the numbers and triggers on the cards: fills its team, merges, trades up,
/// feeds, restocks, keeps twins that it cannot pay for, and puts its team in order. Its moves are always legal,
/// and the same view always gets the same move.
class SensibleBot : public Bot {
public:
    ShopMove NextMove(const ShopView& view) override;
};

}  // namespace wm
