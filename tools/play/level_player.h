#pragma once

#include <functional>

#include "tools/bots/bot.h"
#include "tools/play/play_session.h"

namespace wm {

class GS_Shop;
class HouseAdPanel;
class UIGuideMgr;

/// A bot's hands: plays the game scene through the pointer, with the moves that the bot decides on. It reads the
/// guides, closes ads and declines the offers of them. Whatever stalls is an Error. One of these serves one visit to
/// the scene, which must be loaded when it is made.
class LevelPlayer {
public:
    /// How it watches a battle.
    enum class EPace { Tapping, Auto, Skipping };

    explicit LevelPlayer(PlaySession& session);

    /// Goes straight into a level, past the menu.
    static LevelPlayer Enter(PlaySession& session, uint32_t levelID);

    /// Plays the level to its end and returns to the menu. Says whether it was won.
    bool PlayLevel(Bot& bot, EPace pace = EPace::Auto);
    /// The bot's moves of one turn, up to the beginning of the battle.
    void PlayTurn(Bot& bot);
    /// One move, and everything that comes of it. `EndTurn` goes on until the battle has begun.
    void Act(const ShopMove& move);
    /// Until the round's result is up.
    void WatchBattle(EPace pace);
    /// From the round's result to the next shop, or to the level's result. Says whether the level goes on.
    bool Continue();

    /// Until the shop waits for the player and nothing is under way, or until the battle has begun.
    void Settle();
    /// Until no guide or ad is in the way.
    void ClearTheWay();

    /// Whether long waits for tips are cut short by a tap.
    bool SkipsTips = false;
    /// Called whenever the shop has settled, and when a battle that was not skipped has been shown to its end.
    std::function<void()> OnShopSettled;
    std::function<void()> OnBattleShown;

private:
    bool IsInTheWay() const;
    void EndTurn();
    /// A tap on the scenery, where nothing is to be hit.
    void TapSky();

    PlaySession& mGame;
    Handle<GS_Shop> mShop;
    Handle<UIGuideMgr> mGuide;
    Handle<HouseAdPanel> mAd;
};

}  // namespace wm
