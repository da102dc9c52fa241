/*
 * Runs a PveGame for the player's team: it enters, resumes and quits the game, moves it through
 * its stages and passes shop actions on to that team's shop. One game is held at a time, and
 * without one a request comes back null, empty, zero or unsuccessful. A round goes through
 * StartRound, shop actions, EndRound and BattleStart. When no next round is left, BattleStart
 * works out the reward and quits the game without saving it. Shop changes are reported as recorded
 * operations, with snapshots where the whole shop is shown anew.
 */
#include "rules/game_core_logic.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "foundation/data/global_consts.h"
#include "profile/global_data.h"
#include "rules/game_card.h"
#include "rules/pending_pve_game.h"
#include "rules/pve_game.h"

namespace wm {
namespace {

constexpr int kMe = PveGame::MY_TEAM_ID;
/// A team of this power score doubles the level's reward.
constexpr float kScorePerExtraReward = 1000;

using EGameStage = GameBase::EGameStage;

// A null list is how the callers report that there is no shop to act on.
ShopOperationsPtr NewOperations(const Shop* shop) {
    return shop ? std::make_shared<ShopOperations>() : nullptr;
}

// Stores the limited value and returns it: 2 changed by -5 with a lowest of 1 becomes 1.
int ChangeWithin(int& value, int delta, int lowest, int highest) {
    return value = std::max(lowest, std::min(Saturate::Add(value, delta), highest));
}

}  // namespace

GameCoreLogic::GameCoreLogic() = default;
// Defined here, where pve_game.h is included, because destroying the held game needs its complete
// type.
GameCoreLogic::~GameCoreLogic() = default;

Shop* GameCoreLogic::MyShop() const {
    return mGame ? mGame->ShopOf(kMe) : nullptr;
}

// Dispose runs while the game is still held. Calling this without a game does nothing.
void GameCoreLogic::DropGame() {
    if (mGame) mGame->Dispose();
    mGame = nullptr;
}

std::optional<EnterGameResult> GameCoreLogic::EnterPveGame(const GameLevelData* gameLevelDataProto) {
    // The running game goes first and is not saved here, so it is gone even when the entry then
    // fails for want of a deck.
    DropGame();
    const auto saved = GlobalData::GetPendingPveGame();
    // A saved game is resumed only for the same level. Any other level starts a new game, which
    // needs the player's current deck.
    const bool resumes = saved && saved->LevelID == gameLevelDataProto->ID;
    const CardGroupPtr deck = resumes ? nullptr : GlobalData::PlayerData.GetCurrentCardGroup();
    if (!resumes && !deck) {
        Log::Info("没有找到玩家当前的卡组");
        return std::nullopt;
    }

    auto game = std::make_unique<PveGame>();
    game->Load(resumes ? &*saved : nullptr, gameLevelDataProto, deck.get(), &GlobalData::PlayerData);
    // The game is taken over only after Load has finished, so an exception there leaves no
    // half-loaded game behind.
    mGame = std::move(game);
    return EnterGameResult{
        .GameRound = mGame->GameRound,
        .Lives = mGame->LivesDic[kMe],
        .WinCount = mGame->WinCountDic[kMe],
        .Score = mGame->ScoreDic[kMe],
        .TeamCardList = Slots::CloneOccupants(MyShop()->Team.Cards),
        .IsNewGame = !resumes,
        .MyTeamID = kMe,
        .ShopSnapshot = MyShop()->CreateSnapshot(),
    };
}

void GameCoreLogic::QuitPveGame(bool saveGame) {
    if (!mGame) return;
    // Saving reads the game, so it must come before DropGame.
    saveGame ? GlobalData::SavePendingPveGame(*mGame) : GlobalData::DeletePendingPveGame();
    DropGame();
}

std::optional<StartRoundResult> GameCoreLogic::StartRound() {
    if (!mGame) return std::nullopt;
    if (!mGame->HasNextRound()) {
        Log::Info("在处理OnStartRoundRequest时，实际上游戏已结束");
        return std::nullopt;
    }
    StartRoundResult result;
    mGame->GameStage = EGameStage::Shop;
    mGame->StartRound({{kMe, result.ShopOperations}}, [&](int) {
        // Round and snapshot are taken inside the callback, at the point that the game's
        // StartRound picks, and not after the whole call.
        result.GameRound = mGame->GameRound;
        result.StartShopSnapshot = MyShop()->CreateSnapshot();
    });
    // Saved after StartRound has run, so that the stored game is one whose round has begun.
    GlobalData::SavePendingPveGame(*mGame);
    return result;
}

ShopOperationsPtr GameCoreLogic::EndRound() {
    // A shop implies a game, so mGame can be read after the first test. The stage test makes a
    // second call for the same round return null.
    if (!MyShop() || mGame->GameStage != EGameStage::Shop) return nullptr;
    auto operations = std::make_shared<ShopOperations>();
    mGame->EndRound({{kMe, operations}});
    mGame->GameStage = EGameStage::ShopEnd;
    return operations;
}

std::optional<BattleStartResult> GameCoreLogic::BattleStart() {
    if (!mGame) return std::nullopt;
    BattleStartResult result;
    mGame->GameStage = EGameStage::Battle;
    // Copied before EnterBattle, so that the result can show lives and wins on both sides of the
    // battle.
    result.BeforeLivesDic = mGame->LivesDic;
    result.BeforeWinCountDic = mGame->WinCountDic;
    const int winner = mGame->EnterBattle(result.BattleData, result.BattleResult);
    result.AfterLivesDic = mGame->LivesDic;
    result.AfterWinCountDic = mGame->WinCountDic;
    result.Score = mGame->ScoreDic[kMe];
    result.MyTeamTotalScoreOfAllWinRounds = mGame->MyTeamTotalScoreOfAllWinRounds;
    // While rounds remain, the game is kept for the next StartRound.
    if (mGame->HasNextRound()) return result;

    result.GameOver = true;
    // The reward depends on who won this last battle and goes to the side that the player's team
    // fought on. It is worked out before QuitPveGame, which drops the game that it reads.
    if (winner == kMe) {
        (result.BattleData.Team1ID == kMe ? result.Team1RewardMap : result.Team2RewardMap) = CalculateGameRewards(kMe);
    }
    QuitPveGame(false);
    return result;
}

RewardMap GameCoreLogic::CalculateGameRewards(int teamID) const {
    int diamonds = 0;
    if (const Shop* shop = mGame ? mGame->ShopOf(teamID) : nullptr) {
        // A team score of 250 gives a factor of 1.25, so a level parameter of 10 pays 12.5, cut to
        // 12. Without a game the map still holds its entry, with 0.
        const float factor = shop->Team.Score() / kScorePerExtraReward + 1;
        diamonds = Saturate::Truncate(factor * mGame->GameLevelDataProto->RewardDiamondParam);
    }
    return {{static_cast<uint32_t>(EAwardType::钻石), diamonds}};
}

ShopOperationsPtr GameCoreLogic::BuyCard(int fromShopIndex, int toTeamIndex, Shop::EBuyCardResult& result) {
    // Set in advance, so that the caller reads a defined result even when there is no shop to fill
    // it in.
    result = Shop::EBuyCardResult::UnknownError;
    auto operations = NewOperations(MyShop());
    if (operations) MyShop()->BuyCard(fromShopIndex, toTeamIndex, operations, result);
    return operations;
}

ShopOperationsPtr GameCoreLogic::BuyItem(int fromShopIndex, int toTeamIndex, Shop::EBuyItemResult& result) {
    result = Shop::EBuyItemResult::UnknownError;
    auto operations = NewOperations(MyShop());
    if (operations) MyShop()->BuyItem(fromShopIndex, toTeamIndex, operations, result);
    return operations;
}

ShopOperationsPtr GameCoreLogic::TeamCardMove(int fromIndex, int toIndex, Shop::EMoveTeamCardResult& result) {
    result = Shop::EMoveTeamCardResult::UnknownError;
    auto operations = NewOperations(MyShop());
    if (operations) MyShop()->MoveTeamCard(fromIndex, toIndex, operations, result);
    return operations;
}

SellCardResult GameCoreLogic::SellCard(int teamIndex) {
    SellCardResult result;
    // Without a shop the right side is not evaluated, and the result reports failure.
    result.IsSuccess = MyShop() && MyShop()->SellCard(teamIndex, result.ShopOperations);
    return result;
}

FreezeCardResult GameCoreLogic::FreezeShopCard(int cardIndex, bool freeze) {
    FreezeCardResult result;
    result.IsSuccess = MyShop() && MyShop()->FreezeCard(cardIndex, freeze, result.ShopOperations);
    return result;
}

FreezeItemResult GameCoreLogic::FreezeShopItem(int itemIndex, bool freeze) {
    FreezeItemResult result;
    result.IsSuccess = MyShop() && MyShop()->FreezeItem(itemIndex, freeze, result.ShopOperations);
    return result;
}

RefreshShopResult GameCoreLogic::RefreshShop() {
    RefreshShopResult result;
    // Called only from within RefreshShop, so MyShop() is not null there.
    const auto takeSnapshot = [&] { result.RefreshShopSnapshot = MyShop()->CreateSnapshot(); };
    result.IsSuccess = MyShop() && MyShop()->RefreshShop(false, result.ShopOperations, takeSnapshot);
    return result;
}

ShopOperationsPtr GameCoreLogic::WatchAdAddCoin() {
    Shop* shop = MyShop();
    auto operations = NewOperations(shop);
    const GlobalConstsData& consts = GlobalConsts::RawData();
    // Once the round's quota is used up the list comes back empty, whereas without a shop it is
    // null.
    if (!shop || shop->WatchAdAddCoinTimesThisRound >= consts.WatchAdAddCoinMaxTimesPerRound) return operations;

    Saturate::AddTo(shop->Coins, consts.WatchAdAddCoinCount);
    operations->RecordCoins(consts.WatchAdAddCoinCount);
    operations->Record(EShopOperationType::更新看广告增加的金币次数)
        .AddExtraParam("Count", Value(++shop->WatchAdAddCoinTimesThisRound));
    return operations;
}

ShopOperationsPtr GameCoreLogic::WatchAdAddLife() {
    Shop* shop = MyShop();
    auto operations = NewOperations(shop);
    const GlobalConstsData& consts = GlobalConsts::RawData();
    if (!shop || shop->WatchAdAddLifeTimesThisGame >= consts.WatchAdAddLifeMaxTimesPerGame) return operations;

    // Lives belong to the game and the count of uses to the shop. The existing shop shows that
    // mGame is set.
    Saturate::AddTo(mGame->LivesDic[kMe], consts.WatchAdAddLifeCount);
    // Carries the new total of lives, whereas RecordCoins above is given the amount added.
    operations->Record(EShopOperationType::更新红心).AddExtraParam("Lives", Value(mGame->LivesDic[kMe]));
    operations->Record(EShopOperationType::更新看广告增加的生命值次数)
        .AddExtraParam("Count", Value(++shop->WatchAdAddLifeTimesThisGame));
    return operations;
}

int GameCoreLogic::DebugAddCoin(int addCount) {
    if (!MyShop()) return 0;
    MyShop()->DebugAddCoin(addCount);
    // Returns the coins held afterwards, not the amount added.
    return MyShop()->Coins;
}

int GameCoreLogic::DebugChangeLifeCount(int deltaCount) {
    // With 5 initial lives the result stays within 1 to 6, so this cannot take the last life.
    return mGame ? ChangeWithin(mGame->LivesDic[kMe], deltaCount, 1, GlobalConsts::PveInitLives() + 1) : 0;
}

int GameCoreLogic::DebugChangeWinCount(int deltaCount) {
    return mGame ? ChangeWithin(mGame->WinCountDic[kMe], deltaCount, 0, GlobalConsts::RawData().PveMaxWinCount) : 0;
}

void GameCoreLogic::DebugSetNextRoundResult(EGameResult result) {
    if (mGame) mGame->DebugSetNextRoundResult(result);
}

}  // namespace wm
