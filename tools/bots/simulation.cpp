/*
 * Plays a series of seeded games and adds up their outcomes, and digests what the rules answer
 * into one hash. Run finds the level, then seeds, sets up and plays each game in turn, handing the
 * watcher on to PlayGame. When that watcher is a Signature, its callbacks turn offers and
 * operations into text through Describe and feed them to a running hash, where order matters.
 */
#include "tools/bots/simulation.h"

#include <cstdio>

#include "engine/base/format.h"
#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"
#include "profile/global_data.h"
#include "rules/draw.h"
#include "tools/bots/describe.h"

namespace wm {
namespace {

/// Of each stage, a number of rows within the deck's bounds.
template <class Row, class IsCollectable>
IdSet DrawDeckPart(const Table<Row>& table, int fewest, int most, IsCollectable isCollectable) {
    IdSet ids;
    for (int stage = 1; stage <= GlobalConsts::MaxStage(); ++stage) {
        std::vector<uint32_t> candidates;
        for (const auto& [id, row] : table) {
            if (row.Stage == stage && isCollectable(row)) candidates.push_back(id);
        }
        // The + 1 makes the upper bound itself possible: bounds of 3 and 5 ask for 3, 4 or 5 ids.
        for (const uint32_t id : Draw::Distinct(candidates, SysRandom::Range(fewest, most + 1))) ids.Add(id);
    }
    return ids;
}

}  // namespace

void DrawDeck(PlayerData& player) {
    const CardGroupPtr deck = player.GetCurrentCardGroup();
    if (!deck) return;
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    deck->Cards =
        DrawDeckPart(tables.CardDataMap, GlobalConsts::MinCardCountPerStage(), GlobalConsts::MaxCardCountPerStage(),
                     [](const CardData& row) { return row.Visible && !row.SummonOnly; });
    deck->Items = DrawDeckPart(tables.ItemDataMap, GlobalConsts::MinItemCountPerStage(),
                               GlobalConsts::MaxItemCountPerStage(), [](const ItemData& row) { return row.Visible; });
    // A level already above 1 is kept, while a card at 0 is raised to 1.
    for (const uint32_t id : deck->Cards) player.GameCardLevelMap[id] = std::max(1, player.GetCardLevel(id));
}

Simulation::Totals Simulation::Run(GameWatcher& watcher) const {
    const GameLevelData* level = StaticDataMgr::Instance().GameLevelDataMap.Find(Level);
    if (!level) throw Error(Concat("There is no level ", Level));

    Totals totals;
    // A seed for each game, so that a game does not depend on how those before it went.
    for (std::mt19937 seeds(Seed); totals.Games < Games; ++totals.Games) {
        // Each game takes exactly two numbers from seeds, even if it is cut short, so game 3
        // starts from the fifth and sixth. Seeding comes before DrawDeck, because the deck draws
        // from SysRandom too.
        SysRandom::Seed(seeds());
        const auto bot = Bot::Named(BotName, seeds());
        if (RandomDecks) DrawDeck(GlobalData::PlayerData);
        try {
            const GameOutcome outcome = PlayGame(*bot, *level, watcher);
            totals.Wins += outcome.Won;
            totals.Rounds += outcome.Rounds;
            if (OnGameOver) OnGameOver(outcome);
        } catch (const Error& error) {
            // The loop has not counted this game yet, hence the + 1. A game that PlayGame cuts
            // short adds to Games, but not to Wins or Rounds.
            totals.Errors.push_back(Concat("Game ", totals.Games + 1, ": ", error.what()));
        }
    }
    return totals;
}

void Signature::Add(std::string_view text) {
    // The byte is unsigned so that values above 127 do not sign-extend into the high bits. The
    // product wraps at 64 bits, as this hash expects.
    for (const unsigned char byte : text) mHash = (mHash ^ byte) * 0x100000001b3;
}

template <class Log>
void Signature::AddOperations(const Log& log) {
    for (const std::string& line : Describe(log)) Add(line);
    // Closes the log, so that even an empty one changes the hash.
    Add("\n");
}

void Signature::AddOffers(const CardList& cards, const ItemList& items) {
    Add(Describe(cards));
    Add(Describe(items));
}

void Signature::OnEntered(const GameCoreLogic&, const EnterGameResult& result) {
    AddOffers(result.ShopSnapshot.ShopCardList, result.ShopSnapshot.ShopItemList);
}

void Signature::OnMove(const GameCoreLogic& logic, const ShopMove& move, const ShopAnswer& answer) {
    if (answer.Operations) AddOperations(*answer.Operations);
    // After a restock the rows are read from the game itself, whether the request was accepted or
    // not.
    if (move.Kind != EShopMove::Restock) return;
    const ShopView view = ShopView::Of(logic);
    AddOffers(view.Cards, view.Items);
}

void Signature::OnBattle(const GameCoreLogic&, const BattleStartResult& result) {
    Add(Describe(result.BattleData.Team2CardList));
    AddOperations(*result.BattleResult);
}

void Signature::OnRoundStarted(const GameCoreLogic&, const StartRoundResult& result) {
    AddOffers(result.StartShopSnapshot->ShopCardList, result.StartShopSnapshot->ShopItemList);
    AddOperations(*result.ShopOperations);
}

std::string Signature::Text() const {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(mHash));
    return digits;
}

}  // namespace wm
