/*
 * Opens and closes a level around the rules object that it owns. OnStart has EnterLevel resolve
 * the level, create the rules and copy their first results to GameDataCenter, and then enters the
 * shop state; if that fails, it returns to the menu. LeaveLevel quits the rules, silences the
 * scene, clears part of the blackboard and loads the menu.
 */
#include "scenes/game/game_logic.h"

#include "engine/core/reflection.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/view/scene_loader.h"
#include "scenes/game/game_data_center.h"
#include "services/ads/ad_manager.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(GameLogic, LogicStateMachine);

namespace {

constexpr uint32_t kFirstLevel = 1;

/// The row of the chosen level or else of the first; null when even that is missing.
const GameLevelData* ResolveLevel() {
    const auto& levels = StaticDataMgr::Instance().GameLevelDataMap;
    // A reference, so the fallback is written back to the blackboard, and later readers of the
    // level id see the level that is really played.
    uint32_t& id = GameDataCenter::CurLevelID;
    if (id == 0) {
        Log::Error("GameLoigc.Start: 没有设置关卡ID");
        id = kFirstLevel;
    }
    if (!levels.Contains(id)) {
        Log::Error("GameLoigc.Start: 关卡ID不存在");
        id = kFirstLevel;
    }
    return levels.Find(id);
}

}  // namespace

void GameLogic::OnStart() {
    Instance = this;
    LogicStateMachine::OnStart();
    if (!EnterLevel()) {
        Log::Error("The level cannot be entered; returning to the menu");
        return ReturnToMenu();
    }
    SoundMgr::FadeMusicVolume(0.5f);
    ChangeState(kShop);
}

bool GameLogic::EnterLevel() {
    GameDataCenter::CurLevelDataProto = ResolveLevel();
    if (!GameDataCenter::CurLevelDataProto) return false;

    mGameCoreLogic = std::make_unique<wm::GameCoreLogic>();
    std::optional<EnterGameResult> entered;
    // If the rules throw, `entered` stays empty and the method reports failure before it has
    // copied any results.
    Guarded([&] { entered = mGameCoreLogic->EnterPveGame(GameDataCenter::CurLevelDataProto); });
    if (!entered) return false;

    GameDataCenter::GameRound = entered->GameRound;
    GameDataCenter::Lives = entered->Lives;
    GameDataCenter::WinCount = entered->WinCount;
    GameDataCenter::Score = entered->Score;
    GameDataCenter::TeamCardList = std::move(entered->TeamCardList);
    GameDataCenter::MyTeamID = entered->MyTeamID;
    GameDataCenter::ShopData = std::move(entered->ShopSnapshot);
    return true;
}

void GameLogic::LeaveLevel(bool saveGame) {
    // Without rules there is nothing to quit, and the call only clears the blackboard and loads
    // the menu.
    if (wm::GameCoreLogic* rules = GameCoreLogic()) {
        // The rules have to quit, and save if asked, before the object is destroyed.
        rules->QuitPveGame(saveGame);
        Instance->mGameCoreLogic.reset();
        // The scene lives on while the loader covers it, and nothing in it may read the blackboard any more.
        for (Component* component : Instance->GetObject().GetAllInChildren<Component>()) {
            component->StopAllRoutines();
            component->CancelDelayedCalls();
        }
    }
    // The level, round, lives, wins and score are left as they are.
    GameDataCenter::BattleData.reset();
    GameDataCenter::TeamCardList.clear();
    GameDataCenter::ShopData.reset();
    GameDataCenter::MyTeamID = -1;
    ReturnToMenu();
}

void GameLogic::ReturnToMenu() {
    SceneLoader::LoadScene("Menu", LoadSceneParam("ReturnFromGame"));
}

bool GameLogic::IsIn(std::string_view stateName) const {
    // Before the first state is entered, the answer is false for every name.
    return mCurState && mCurState->mStateName == stateName;
}

bool GameLogic::WillShowInterstitialAdThisRound() const {
    if (AdManager::IsAdOff()) return false;
    // On the first level this picks rounds 5, 8, 11 and so on; on the others, each even round.
    const int round = GameDataCenter::GameRound;
    // The first level is left in peace while it teaches the game.
    if (GameDataCenter::CurLevelID == kFirstLevel) return round >= 5 && (round - 5) % 3 == 0;
    return round % 2 == 0;
}

void GameLogic::CheckAndPreloadInterstialAd() const {
    if (WillShowInterstitialAdThisRound()) AdManager::LoadInterstitial();
}

}  // namespace wm
