#pragma once

#include "rules/game_base.h"

namespace wm {

class CardGroupData;

/// One level, played against computer teams whose strength follows the player's. It lasts until the player has
/// enough wins or no lives.
class PveGame : public GameBase {
public:
    static constexpr int MY_TEAM_ID = 1;
    static constexpr int ENEMY_TEAM_ID = 2;

    /// Resumes the saved game when there is one, else starts a new one from the deck.
    void Load(const PendingPveGame* dbPendingGame, const GameLevelData* gameLevelDataProto,
              const CardGroupData* cardGroup, const PlayerData* playerData);

    uint32_t LevelProtoID() const { return GameLevelDataProto ? GameLevelDataProto->ID : 0; }

    bool HasNextRound() const override;
    void Dispose() override;
    void StartRound(const ShopOperationsDic& shopOperationsDic,
                    const StartRoundBeforeTriggerEventCallback& beforeTriggerEventCallback) override;
    void EndRound(const ShopOperationsDic& shopOperationsDic) override;
    int EnterBattle(BattleData& battleData, const BattleResultPtr& battleResult) override;
    void DebugSetNextRoundResult(EGameResult result) { mDebugNextRoundResult = result; }

    /// A stored team of about the wanted strength, or else one made up of cards of the player's stages.
    TeamPtr MakeAnEnemyTeam(const Team& myTeam, int teamID, int gameRound, wm::GameEventCenter* teamGameEventCenter,
                            wm::IdGenerator& idGenerator) const;
    float GetRoundEnemyFactor(int gameRound) const;
    static int EstimateTeamPowerScore(const Team* team, int gameRound);
    /// Drawn with replacement from the cards of that stage which a player could own.
    std::vector<const CardData*> GetRandomCardProtos(int stage, int count) const;

    const GameLevelData* GameLevelDataProto = nullptr;

private:
    void Resume(const PendingPveGame& saved, Shop& shop, const PlayerData* playerData);
    int ApplyDebugResult(int winner, BattleResult& battleResult);
    void BookResult(int winner, const Team& myTeam);

    EGameResult mDebugNextRoundResult = EGameResult::None;
};

}  // namespace wm
