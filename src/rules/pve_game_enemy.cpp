// The enemy of each round.
#include <array>

#include "engine/base/saturate.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/draw.h"
#include "rules/game_card.h"
#include "rules/pve_game.h"
#include "rules/team.h"
#include "rules/team_config_mgr.h"

namespace wm {
namespace {

constexpr uint32_t kFirstLevelID = 1;
constexpr std::array<uint32_t, 2> kFirstEnemies = {1006, 1012};
constexpr int kStageCount = 6;
// Bounds the loop, because an attempt adds nothing when no copy fits and the merge is refused.
constexpr int kGrowAttempts = 102;
// With a wanted score of 100 and a sum of 90, a copy worth 15 may take a free slot (105), but one
// worth 25 may not (115).
constexpr double kGrowOvershoot = 1.1;

CardPtr NewEnemy(const CardData* row, IdGenerator& ids) {
    return std::make_shared<GameCard>(ids.NextId(), row, ECardPosition::Team2, 0, 1, 0);
}

/// What a new player meets first: no more cards than they have, and as weak as cards can be.
void FillHarmless(Team& team, const Team& myTeam, IdGenerator& ids) {
    const int count = Count(myTeam.GetOnlyCards()) == 1 ? 1 : Count(kFirstEnemies);
    for (int slot = 0; slot < count; ++slot) {
        const CardData* row = StaticDataMgr::Instance().CardDataMap.Find(kFirstEnemies[slot]);
        // A missing row leaves its slot empty, and the other enemy still stands in its own slot.
        if (!row) continue;
        const CardPtr card = NewEnemy(row, ids);
        card->SetAtk(1);
        card->SetHp(1);
        team.AddCard(card, slot, true);
    }
}

/// Adds cards from the pool at the front, until the next would pass the wanted score. Returns the score so far.
int Fill(Team& team, std::vector<const CardData*> pool, int wantedScore, IdGenerator& ids) {
    int sum = 0;
    for (bool isFirst = true; !pool.empty() && !team.Cards.empty(); isFirst = false) {
        const CardPtr card = NewEnemy(Draw::Take(pool), ids);
        // The first card is exempt, so a pool with any row gives at least one enemy, however
        // strong. With 10 wanted and scores of 6, 3 and 4, the sum goes 6, 9 and stops there,
        // since 13 would be too much.
        if (!isFirst && Saturate::Add(sum, card->Score()) > wantedScore) break;
        team.AddCard(card, 0, true);
        Saturate::AddTo(sum, card->Score());
    }
    return sum;
}

/// Doubles random cards, into a free slot or by a merge, until the team has the wanted score.
void Grow(Team& team, int sum, int wantedScore, IdGenerator& ids) {
    // A separate list of candidates: copies that get a slot are added below and can be picked in
    // turn, while merged copies are not.
    CardList cards = team.GetOnlyCards();
    for (int attempt = 0; attempt < kGrowAttempts && sum < wantedScore && !cards.empty(); ++attempt) {
        const CardPtr picked = Draw::One(cards);
        // Read before the merge changes the card, so that only the gain is counted: a card that
        // goes from 8 to 13 adds 5.
        const int score = picked->Score();
        const CardPtr copy = picked->Clone();
        copy->ID = ids.NextId();
        if (team.HasEmptySlot() && Saturate::Add(sum, score) < wantedScore * kGrowOvershoot) {
            team.AddCard(copy, Slots::FirstEmpty(team.Cards), true);
            cards.push_back(copy);
            // The overshoot limit holds for free slots only; a merge may carry the sum further.
            Saturate::AddTo(sum, score);
        } else if (picked->EatCard(*copy, nullptr, {})) {
            Saturate::AddTo(sum, Saturate::Subtract(picked->Score(), score));
        }
    }
}

}  // namespace

// Tries three sources in order: the fixed first enemies, a stored team for this round and score,
// and last a team generated from cards of the player's own stages. A stored team is built
// separately, and the empty one made here is dropped.
TeamPtr PveGame::MakeAnEnemyTeam(const Team& myTeam, int teamID, int gameRound,
                                 wm::GameEventCenter* teamGameEventCenter, wm::IdGenerator& idGenerator) const {
    auto team = std::make_shared<Team>(teamID, teamGameEventCenter);
    if (gameRound <= 1 && LevelProtoID() == kFirstLevelID) {
        FillHarmless(*team, myTeam, idGenerator);
        return team;
    }

    const float levelFactor = GameLevelDataProto ? GameLevelDataProto->LevelEnemyFactor : 1;
    // A team score of 100 in round 4 is estimated at 110; with a round factor of 2 and a level
    // factor of 1.5 the enemy should reach 330.
    const int totalScore =
        Saturate::Truncate(levelFactor * (GetRoundEnemyFactor(gameRound) * EstimateTeamPowerScore(&myTeam, gameRound)));
    if (const auto stored = TeamConfigMgr::GetTeamConfig(gameRound, totalScore)) {
        return stored->Build(teamID, teamGameEventCenter, idGenerator);
    }

    std::vector<const CardData*> pool;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const auto isOfStage = [&](const GameCard& card) { return card.Proto->Stage == stage; };
        // Mirrors the player's mix of stages: three cards of stage 1 and one of stage 2 ask for
        // three rows and one row of those stages.
        const auto drawn = GetRandomCardProtos(stage, Count(myTeam.GetAllCards(nullptr, isOfStage)));
        pool.insert(pool.end(), drawn.begin(), drawn.end());
    }
    const int sum = Fill(*team, std::move(pool), totalScore, idGenerator);
    Grow(*team, sum, totalScore, idGenerator);
    return team;
}

float PveGame::GetRoundEnemyFactor(int gameRound) const {
    // Rounds count from 1 and the table from 0. The subtraction is done in 64 bits so that no
    // round number can overflow it, and a round outside the table gets the neutral factor.
    if (!GameLevelDataProto || !InRange(GameLevelDataProto->EnemyFactorRound, gameRound - 1LL)) return 1;
    return GameLevelDataProto->EnemyFactorRound[gameRound - 1];
}

int PveGame::EstimateTeamPowerScore(const Team* team, int gameRound) {
    if (!team) return 0;
    if (gameRound <= 2) return team->Score();
    // A team that has been built over many rounds is more than the sum of its cards.
    const float teamwork = gameRound <= 5 ? 1.1f : gameRound <= 9 ? 1.2f : 1.3f;
    // A score of 50 in round 7 counts as 60.
    return Saturate::Truncate(team->Score() * teamwork);
}

std::vector<const CardData*> PveGame::GetRandomCardProtos(int stage, int count) const {
    if (count <= 0) return {};
    const auto fits = [&](const CardData& row) { return row.Visible && !row.SummonOnly && row.Stage == stage; };
    // The same row may be drawn more than once, so a stage with few candidates can still serve a
    // larger count.
    return Draw::WithReplacement(GetAllSelectedCards(fits), count);
}

}  // namespace wm
