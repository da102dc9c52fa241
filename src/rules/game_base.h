#pragma once

#include <functional>
#include <map>

#include "abilities/game_event_center.h"
#include "foundation/data/records.h"
#include "rules/id_generator.h"
#include "rules/results.h"

namespace wm {

class PlayerData;

/// One running game: its round and stage, each team's standing, the shops and the battle. Effects reach it through
/// their context. The maps are keyed by team id.
class GameBase {
public:
    enum class EGameType { Pve, Pvp };
    enum class EGameStage { Battle, Shop, ShopEnd };

    using GetCardFilter = std::function<bool(const CardData&)>;
    using StartRoundBeforeTriggerEventCallback = std::function<void(int teamID)>;
    using ShopOperationsDic = std::map<int, ShopOperationsPtr>;

    GameBase();
    virtual ~GameBase();

    virtual bool HasNextRound() const = 0;
    /// The card rows that the filter accepts, in the table's order. An empty filter accepts all.
    virtual std::vector<const CardData*> GetAllSelectedCards(const GetCardFilter& filter) const;
    /// Lets go of the shops and the battle. The standing stays readable.
    virtual void Dispose() = 0;
    virtual void StartRound(const ShopOperationsDic& shopOperationsDic,
                            const StartRoundBeforeTriggerEventCallback& beforeTriggerEventCallback) = 0;
    virtual void EndRound(const ShopOperationsDic& shopOperationsDic) = 0;
    /// Fights the round's battle and returns the winner's team id, or -1 for a draw.
    virtual int EnterBattle(BattleData& battleData, const BattleResultPtr& battleResult) = 0;

    /// Null for a team without a shop.
    Shop* ShopOf(int teamID) const;

    wm::GameEventCenter GameEventCenter;
    wm::IdGenerator IdGenerator;
    int GameRound = 0;
    TeamCounts LivesDic;
    TeamCounts WinCountDic;
    TeamCounts ScoreDic;
    std::map<int, EGameResult> GameResultDic;  ///< Of the last battle.
    std::map<int, std::unique_ptr<Shop>> ShopDic;
    std::unique_ptr<wm::Battle> Battle;
    std::map<int, const PlayerData*> PlayerDataDic;
    EGameType GameType = EGameType::Pve;
    EGameStage GameStage = EGameStage::Shop;
    /// The strength that the player's team showed in the battles it won: the level's record.
    uint32_t MyTeamTotalScoreOfAllWinRounds = 0;
};

}  // namespace wm
