/*
 * Turns a bot's decisions into pointer gestures on the game scene and waits out whatever each one
 * sets off. A level is a loop of shop turn, battle and round result, which ends once the battle
 * state outlasts the round because the level's result is up. Moves rely on the shop being at rest,
 * so each is followed by a wait that also clears guides and ads. The conditions handed to
 * `WaitUntil` here often act as well as look: they tap, or play frames of their own, while they
 * are polled.
 */
#include "tools/play/level_player.h"

#include "engine/base/format.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "foundation/text/string_mgr.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "scenes/game/views/projectile.h"
#include "services/ads/house_ad_panel.h"
#include "tools/bots/bot_game.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm {
namespace {

constexpr float kLongestWait = 600;  ///< Seconds of game time: a drawn battle can go to hundreds of steps.
constexpr float kCoinPulseSeconds = 0.15f;

// Looks only at the direct children of the world's root, so a projectile parented deeper does not
// count.
bool IsAnythingThrown() {
    const std::vector<Object*> topLevel = World::Current().Root().Children();
    return std::any_of(topLevel.begin(), topLevel.end(),
                       [](const Object* object) { return object->Get<Projectile>(); });
}

bool IsInBattle() {
    return GameLogic::Instance->IsInBattle();
}

}  // namespace

LevelPlayer::LevelPlayer(PlaySession& session)
    : mGame(session),
      mShop(&Driver::The<GS_Shop>()),
      mGuide(&Driver::The<UIGuideMgr>()),
      mAd(&Driver::The<HouseAdPanel>()) {}

// The order matters: the level is chosen before its scene loads, and the player is made after the
// jump because its constructor looks up the scene's objects at once.
LevelPlayer LevelPlayer::Enter(PlaySession& session, uint32_t levelID) {
    GameDataCenter::CurLevelID = levelID;
    session.JumpToScene("Game");
    return LevelPlayer(session);
}

bool LevelPlayer::PlayLevel(Bot& bot, EPace pace) {
    do {
        // Checked before each round, so a round numbered exactly `kMaxRoundsOfBotGame` is still
        // played.
        if (GameDataCenter::GameRound > kMaxRoundsOfBotGame) throw Error("The level does not end");
        PlayTurn(bot);
        WatchBattle(pace);
    } while (Continue());
    // Read while the level's result is still up, before the tap that goes back to the menu.
    const bool won = GameDataCenter::Lives > 0;
    mGame.TapWhenReady("FinalResult/Continue");
    mGame.WaitForScene("Menu");
    return won;
}

// The bot gets a fresh view of the rules for each move, so it decides on what its last move led
// to. After `kMaxMovesOfBotTurn` moves it is no longer asked, and a default `ShopMove` is played
// until the battle begins.
void LevelPlayer::PlayTurn(Bot& bot) {
    Settle();
    for (int moves = 0; !IsInBattle(); ++moves) {
        Act(moves < kMaxMovesOfBotTurn ? bot.NextMove(ShopView::Of(*GameLogic::GameCoreLogic())) : ShopMove{});
    }
}

void LevelPlayer::Act(const ShopMove& move) {
    // These look a slot up only when the chosen case calls them. `From` may index the team, the
    // offers or the food depending on the kind of move, so looking up all three beforehand could
    // use an index that is meant for another list.
    const auto member = [&](int index) -> Aim { return *At(mShop->m_Team->m_TeamSlots, index); };
    const auto offer = [&]() -> Aim { return *At(mShop->m_ShopCardSlots, move.From); };
    const auto food = [&]() -> Aim { return *At(mShop->m_ShopItemSlots, move.From); };
    // clang-format off
    switch (move.Kind) {
        case EShopMove::BuyCard: mGame.Drag(offer(), member(move.To)); break;
        case EShopMove::BuyItem: mGame.Drag(food(), member(move.To)); break;
        case EShopMove::MoveCard: mGame.Drag(member(move.From), member(move.To)); break;
        case EShopMove::SellCard: mGame.Drag(member(move.From), "SellIcon"); break;
        case EShopMove::FreezeCard: mGame.Drag(offer(), "FreezeIcon"); break;
        case EShopMove::FreezeItem: mGame.Drag(food(), "FreezeIcon"); break;
        case EShopMove::Restock: mGame.Tap(*mShop->m_RefreshBtn); break;
        // Returns at once, since `EndTurn` settles after its own presses.
        case EShopMove::EndTurn: return EndTurn();
    }
    // clang-format on
    Settle();
}

void LevelPlayer::EndTurn() {
    // The first press may only bring up the guide about unspent coins.
    for (int presses = 0; !IsInBattle(); ++presses) {
        // Passes 0 and 1 press the button, and a third pass without a battle is an Error.
        if (presses == 2) throw Error("The turn does not end");
        mGame.TapWhenReady("EndTurn");
        Settle();
    }
}

void LevelPlayer::Settle() {
    // Polled until true. Clearing the way comes first, so that the state is read after the guide
    // or ad has gone. The battle counts as settled too, because the shop takes no further part
    // then.
    const auto isSettled = [&] {
        if (IsInTheWay()) ClearTheWay();
        if (SkipsTips && UITip::IsShowing() && !IsInBattle()) TapSky();
        return IsInBattle() || (mShop->TakesCommands() && mShop->IsPlaybackDrained() && !IsAnythingThrown());
    };
    mGame.WaitUntil(isSettled, "the shop to settle", kLongestWait);
    if (IsInBattle()) return;
    // Something may come up during this pause, so the way is looked at again and the whole wait
    // starts over if it is blocked. `OnShopSettled` therefore runs only for a shop that stayed
    // free.
    mGame.Wait(kCoinPulseSeconds);
    if (IsInTheWay()) return Settle();
    RunIfSet(OnShopSettled);
}

bool LevelPlayer::IsInTheWay() const {
    // An end-turn button that cannot be pressed while the shop takes commands counts as an
    // obstacle too. `ClearTheWay` has no tap for that case and just lets frames pass.
    return mGuide->m_BlackMask->GetObject().IsActive() || mAd->m_UIRoot->IsActive() ||
           (mShop->TakesCommands() && !mShop->m_EndTurnBtn->m_Interactable);
}

void LevelPlayer::ClearTheWay() {
    // Does at most one thing per poll and then answers false, so the next poll judges the screen
    // anew. An ad is dealt with before a guide, and a guide with a hand is tapped where the hand
    // is.
    const auto isClear = [&] {
        if (!IsInTheWay()) return true;
        if (mAd->m_UIRoot->IsActive()) {
            mGame.Tap("AdClose");
        } else if (UIGuideMgr::CurShowingGuide()) {
            mGuide->m_HandUI->IsActive() ? mGame.Tap(*mGuide->m_HandUI) : TapSky();
        } else if (Driver::IsShown("DeclineAd")) {
            mGame.TapWhenReady("DeclineAd");
            // Without this wait the next poll could find the same offer still up and try to
            // decline it again.
            mGame.WaitUntil([] { return !Driver::IsShown("DeclineAd"); }, "the offer to close");
        }
        return false;
    };
    mGame.WaitUntil(isClear, "the guides and ads to go", 90);
}

void LevelPlayer::WatchBattle(EPace pace) {
    const GS_Battle& battle = Driver::The<GS_Battle>();
    const Object& resultPage = battle.m_ResultUI->GetObject();
    ClearTheWay();
    // The mode is read from the button's label. The button is then tapped only if the mode differs
    // from the wanted one: `Tapping` switches auto off if it is on, and `Auto` switches it on if
    // it is off.
    const bool isAuto = battle.m_AutoPlayButtonText->m_Text == StringMgr::Get("ui_自动战斗");
    if (!resultPage.IsActive()) {
        if (pace == EPace::Skipping) mGame.TapWhenReady("SkipBattle");
        if (pace != EPace::Skipping && isAuto != (pace == EPace::Auto)) mGame.TapWhenReady("AutoPlay");
    }
    const auto isOver = [&] {
        if (pace == EPace::Tapping && !resultPage.IsActive()) TapSky();
        return resultPage.IsActive();
    };
    mGame.WaitUntil(isOver, "the battle to end", kLongestWait);
    // The result page may be up while something is still flying, and `OnBattleShown` should see
    // the final picture.
    mGame.WaitUntil([] { return !IsAnythingThrown(); }, "the last projectile to land");
    if (pace != EPace::Skipping) RunIfSet(OnBattleShown);
    mGame.Frames(2);
    ClearTheWay();
}

bool LevelPlayer::Continue() {
    mGame.TapWhenReady("RoundResult/Continue");
    // After the last round the battle state stays on and only the level's result appears, so
    // either sign ends the wait. The battle state then tells the two apart.
    mGame.WaitUntil([] { return !IsInBattle() || Driver::IsShown("FinalResult"); }, "the next round");
    return !IsInBattle();
}

void LevelPlayer::TapSky() {
    // A share of the screen, so it follows the window's size: at 1280 by 720 it is the point
    // (12.8, 532.8).
    mGame.Tap(Screen::Size() * Vec2(0.01f, 0.74f));
}

}  // namespace wm
