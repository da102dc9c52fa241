/*
 * Turns a Layout into table rows, loads a game on them and puts the cards and foods straight into
 * their slots, without buying them. The rows must come first, because the game, the cards and the
 * foods look them up by id. After that a request runs against the live shop, round or battle with
 * a fresh log, and the log is returned as text. The row builders and StartEmptyRules also serve
 * the random tables.
 */
#include "tests/support/rules/staged_game.h"

#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/helpers/sys_random.h"
#include "rules/battle.h"
#include "rules/pending_pve_game.h"
#include "rules/team_config_mgr.h"

namespace wm::test {
namespace {

// The ranges lie a hundred apart, so a list of up to 100 entries does not run into the next.
constexpr uint32_t kFirstOfTeam = 101, kFirstEnemy = 201, kFirstOffer = 301, kFirstFood = 401;

constexpr std::string_view kTables = R"(
GlobalConsts:
  - {ID: 1, MaxShopItemCount: 4}
CardLevelUp:
  - {ID: 1, BattleRateAddon: 1}
  - {ID: 2, BattleRateAddon: 0.25}
GameRound:
  - {ID: 1, UnlockStage: 1, ShopCardCount: 2, ShopItemCount: 1, StageCardRatio: [1, 0.5, 0, 0, 0, 1]}
  - {ID: 2, UnlockStage: 1, ShopCardCount: 2, ShopItemCount: 1, StageCardRatio: [1, 1, 0, 0, 0, 1]}
  - {ID: 3, UnlockStage: 2, ShopCardCount: 4, ShopItemCount: 2, StageCardRatio: [1, 1, 1, 1, 1, 1]}
GameLevel:
  - {ID: 1, LevelEnemyFactor: 1, RoundScore: [10, 5, 1], RewardDiamondParam: 10,
     EnemyFactorRound: [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]}
  - {ID: 2, LevelEnemyFactor: 0.5, RoundScore: [10, 5, 1], RewardDiamondParam: 10,
     EnemyFactorRound: [4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2]}
)";

// Fills the row through its base classes, in the order of their fields. A row type without
// TriggerFields ignores when, whose and condition. The filter and the two repeat settings are not
// handled here: SkillRow adds them, and for buffs and foods they have no effect.
template <class Row>
Row RowOf(uint32_t id, const AbilitySpec& spec) {
    Row row;
    row.ID = id;
    static_cast<EffectFields&>(row) = {spec.to, spec.count, spec.does, spec.lasts, spec.duration};
    if constexpr (std::is_base_of_v<TriggerFields, Row>) {
        static_cast<TriggerFields&>(row) = {spec.when, spec.whose, spec.condition};
    }
    return row;
}

void AddRows(uint32_t id, const CardSpec& spec) {
    StaticDataMgr& tables = StaticDataMgr::Instance();
    CardData& row = tables.CardDataMap[id];
    row.ID = id;
    row.Stage = spec.stage;
    row.Atk = spec.atk;
    row.Hp = spec.hp;
    row.Visible = true;
    row.RaceType = spec.race;
    // The buff's row has the card's own id, by which MakeCard looks it up.
    if (!spec.buff.does.empty()) tables.BuffDataMap[id] = BuffRow(id, spec.buff);
    if (spec.skill.does.empty()) return;
    // Writes the same ability under three ids, one for each skill field: card 101 gets skills 101,
    // 1101 and 2101. The assignment inside the brackets stores the id in the card's row and then
    // serves as the key.
    for (uint32_t skillID = id; uint32_t * field : {&row.SkillID1, &row.SkillID2, &row.SkillID3}) {
        tables.SkillDataMap[*field = skillID] = SkillRow(skillID, spec.skill);
        skillID += 1000;
    }
}

void FillTables(const Layout& layout) {
    StaticDataMgr& tables = StaticDataMgr::Instance();
    AddRows(kToken, {.atk = 2, .hp = 3, .stage = 6});
    tables.BuffDataMap[kArmour] = BuffRow(kArmour, {.when = When::Buff被装载时, .does = "adddef(value:2)"});
    tables.BuffDataMap[kIdleBuff] = BuffRow(kIdleBuff, {.when = When::战斗结束时, .does = "addatk(value:1)"});
    tables.ItemDataMap[kPlainFood] = FoodRow(kPlainFood, {.to = 指定的单位, .does = "addhp(value:1)"});
    // The ids inside these two formulas are those of kIdleBuff and kArmour and must change along
    // with them.
    tables.ItemDataMap[2] = FoodRow(2, {.to = 指定的单位, .does = "AddBuff(id: 50)"});
    tables.ItemDataMap[3] = FoodRow(3, {.to = 指定的单位, .does = "AddBuff(id: 5)"});

    // An empty slot uses up a number too, so the card in slot 2 is 103 whatever stands before it.
    // The constructor counts on this when it adds the slot to the first id.
    for (uint32_t id = kFirstOfTeam; const CardSpec& spec : layout.team) AddRows(id++, spec);
    for (uint32_t id = kFirstEnemy; const CardSpec& spec : layout.enemies) AddRows(id++, spec);
    for (uint32_t id = kFirstOffer; const CardSpec& spec : layout.offers) AddRows(id++, spec);
    for (uint32_t id = kFirstFood; const AbilitySpec& spec : layout.foods) {
        tables.ItemDataMap[id] = FoodRow(id, spec);
        ++id;
    }
    SkillMgr::LoadAllSkills();
}

// No health means an empty slot. Attack, health and defence come from the spec and not from the
// row.
CardPtr MakeCard(uint32_t id, const CardSpec& spec, ECardPosition position, int slot) {
    if (spec.hp == 0) return nullptr;
    // A twin points to the other card's row but keeps its own instance id. The row of twinOf must
    // already be in the table.
    const CardData& row = StaticDataMgr::Instance().CardDataMap.At(spec.twinOf != 0 ? spec.twinOf : id);
    auto card = std::make_shared<GameCard>(id, &row, position, slot, spec.level, 0);
    card->Atk = spec.atk;
    card->Hp = spec.hp;
    card->Def = spec.def;
    if (spec.lucky) card->SetExtraInfo(&CardInfo::QualityLevel, 1);
    // The first id names the buff's instance and the second its row, both the card's own, even for
    // a twin.
    if (!spec.buff.does.empty()) card->SetBuffByProtoID(id, id);
    return card;
}

}  // namespace

SkillData SkillRow(uint32_t id, const AbilitySpec& spec) {
    auto row = RowOf<SkillData>(id, spec);
    row.TargetFilter = spec.filter;
    row.EffectPerformTimes = spec.times;
    row.EffectPerformTimeAddon = spec.moreTimes;
    return row;
}

BuffData BuffRow(uint32_t id, const AbilitySpec& spec) {
    return RowOf<BuffData>(id, spec);
}

// At a price of 3, the default 10 coins pay for three foods and leave 1.
ItemData FoodRow(uint32_t id, const AbilitySpec& spec) {
    auto row = RowOf<ItemData>(id, spec);
    row.Visible = true;
    row.Stage = 1;
    row.Price = 3;
    return row;
}

void StartEmptyRules() {
    StartGameData(kTables);
    TeamConfigMgr::Reset(false);
    // A fixed seed makes the game's rolls repeat from test to test. StartRandomRules gets this
    // same seed here, so its own seed steers just the tables.
    SysRandom::Seed(1);
}

std::string Signed(std::string_view operations) {
    return ReplaceAll(operations, "~", "reason=1.0 triggertimes=0");
}

StagedGame::StagedGame(const Layout& layout) {
    StartEmptyRules();
    FillTables(layout);
    // The deck holds one card and one food, so whatever the shop restocks from it is known
    // beforehand.
    const PendingPveGame empty{
        .GameRound = 1, .Lives = 5, .CardGroupCards = {kToken}, .CardGroupItems = {kPlainFood}, .Coins = layout.coins};
    Game.Load(&empty, &StaticDataMgr::Instance().GameLevelDataMap.At(2), nullptr, nullptr);

    const auto place = [&](CardList& slots, const std::vector<CardSpec>& specs, uint32_t firstID,
                           ECardPosition position) {
        // The row grows for a longer list but never shrinks: two specs on five slots leave the
        // other three as they were.
        slots.resize(std::max(slots.size(), specs.size()));
        for (int slot = 0; slot < Count(specs); ++slot) {
            // The slot and mCards share the card, so Card still finds it after it has been moved,
            // sold or has fainted. An empty slot gets a null entry.
            mCards[firstID + slot] = slots[slot] = MakeCard(firstID + slot, specs[slot], position, slot);
        }
    };
    Shop& shop = TheShop();
    Enemies = std::make_shared<Team>(2, &Game.GameEventCenter);
    place(shop.Team.Cards, layout.team, kFirstOfTeam, ECardPosition::Team1);
    place(Enemies->Cards, layout.enemies, kFirstEnemy, ECardPosition::Team2);
    place(shop.ShopCards, layout.offers, kFirstOffer, ECardPosition::Shop);
    // Relies on the loaded game bringing no items of its own, so that the position in ShopItems
    // equals the index given to the item.
    for (int slot = 0; slot < Count(layout.foods); ++slot) {
        const ItemData& row = StaticDataMgr::Instance().ItemDataMap.At(kFirstFood + slot);
        shop.ShopItems.push_back(std::make_shared<GameItem>(row.ID, &row, slot));
    }
    shop.Team.RefreshAllCardsIndex();
    Enemies->RefreshAllCardsIndex();
    // Copied after the cards have been placed, or it would lack them. The recorder is set on this
    // copy and not on the shop's team.
    Fighters = std::make_shared<Team>(shop.Team);
    Fighters->BattleDataRecorder.emplace();
}

std::string StagedGame::TeamStats() const {
    std::vector<std::string> slots;
    for (const CardPtr& card : TheShop().Team.Cards) slots.push_back(card ? Concat(card->Atk, '/', card->Hp) : "-");
    return Join(slots, " ");
}

// Runs a request with an empty log and returns what it logged. The result codes of the shop's
// calls are dropped, so a test sees a refusal only by the operations, or by the state of the game.
template <class Request>
std::string StagedGame::Ask(Request request) {
    const auto operations = std::make_shared<ShopOperations>();
    request(operations);
    return Join(Describe(*operations), "; ");
}

std::string StagedGame::Buy(int offer, int slot) {
    Shop::EBuyCardResult result;
    return Ask([&](const auto& log) { TheShop().BuyCard(offer, slot, log, result); });
}

std::string StagedGame::Feed(int food, int slot) {
    Shop::EBuyItemResult result;
    return Ask([&](const auto& log) { TheShop().BuyItem(food, slot, log, result); });
}

std::string StagedGame::Move(int from, int to) {
    Shop::EMoveTeamCardResult result;
    return Ask([&](const auto& log) { TheShop().MoveTeamCard(from, to, log, result); });
}

std::string StagedGame::Sell(int slot) {
    return Ask([&](const auto& log) { TheShop().SellCard(slot, log); });
}

std::string StagedGame::EndRound() {
    // Logs are passed by team id; 1 is the team whose shop TheShop returns.
    return Ask([&](const auto& log) { Game.EndRound({{1, log}}); });
}

std::string StagedGame::NextRound() {
    return Ask([&](const auto& log) { Game.StartRound({{1, log}}, {}); });
}

// The teams are not rebuilt between calls, so a second fight starts from what the first one left.
std::string StagedGame::Fight() {
    const auto result = std::make_shared<BattleResult>();
    Game.Battle->Enter(Fighters, Enemies, result);
    return Join(Describe(*result), "; ");
}

// Plays the whole fight and then cuts the text, so the cards are left as at its end. A text that
// begins with 对撞 has nothing before the first clash and gives an empty answer. Otherwise "A; B;
// 单步结束; C" gives "A; B", and a text without that mark is returned whole, because find() then
// yields npos.
std::string StagedGame::OpenFight() {
    const std::string fight = Fight();
    return fight.starts_with("对撞") ? "" : fight.substr(0, fight.find("; 单步结束"));
}

}  // namespace wm::test
