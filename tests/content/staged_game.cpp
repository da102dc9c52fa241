/*
 * Sets up a small, fixed game around one card and turns what the rules log into a line of text.
 * The constructor builds a shop, a team of four and five enemies; Play splits a script into steps,
 * and Step either prepares the stage or calls the shop or the battle. The resulting operations go
 * through Tell, which words each one, and Append, which adds them to mStory in order. The patterns
 * in the ability tests are written against this wording, so a change to it breaks them.
 */
#include "tests/content/staged_game.h"

#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/helpers/sys_random.h"
#include "foundation/text/string_mgr.h"
#include "rules/battle.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/shop.h"

namespace wm::test {
namespace {

// Handed to the shop when it is loaded and for each start and end of a round, so that the three
// agree.
constexpr int kRound = 5;

const StaticDataMgr& Tables() {
    return StaticDataMgr::Instance();
}

// Finds a row by its ImageName and throws if there is none, so a misspelt name in a script stops
// the test. The reference leads into the table and is lost when the tables are loaded again.
template <class Row>
const Row& RowNamed(const Table<Row>& table, std::string_view picture) {
    for (const auto& entry : table) {
        if (entry.second.ImageName == picture) return entry.second;
    }
    throw Error(Concat("No row is called ", picture));
}

// Negative numbers bring their own sign and zero counts as positive, so a free purchase reads
// "coins+0".
std::string Signed(int value) {
    return Concat(value < 0 ? "" : "+", value);
}

// The operation must carry a value under this key; each case in Tell asks for the keys that belong
// to its type.
const Value& Param(const ExtraParams& operation, std::string_view key) {
    return *operation.GetExtraParam<Value>(key);
}

// English is asked for by name, so the stories do not depend on the language the game is set to.
std::string TellCard(const CardData& row, int atk, int hp, int level) {
    return Concat(StringMgr::Get(row.Name, StringMgr::ELanguage::English), " ", atk, "/", hp, " level ", level);
}

std::string TellSlot(const ExtraParams& operation) {
    // An update that brings no card means that the slot was cleared.
    if (!operation.ExtraParamIs<GameCard>("card")) return " is empty";
    const CardPtr card = operation.GetExtraParam<GameCard>("card");
    return Concat(" is ", TellCard(*card->Proto, card->Atk, card->Hp, card->Level), " exp ", card->Exp);
}

std::string TellBuff(const ExtraParams& operation) {
    const BuffData& buff = Tables().BuffDataMap.At(Param(operation, "buff_proto_id").UInt32());
    return " wears " + StringMgr::Get(buff.Name, StringMgr::ELanguage::English);
}

std::string Tell(const BattleOperation& operation) {
    // A team other than ours is told as B.
    const std::string who = Concat(operation.TeamID == PveGame::MY_TEAM_ID ? "A" : "B", operation.CardIndex);
    const auto number = [&](std::string_view key) { return Param(operation, key).Int32(); };
    switch (operation.OprType) {
        using enum EBattleOperationType;
        case 对撞: return "clash";
        case 触发技能: return who + "!";
        case 触发Buff: return who + " buff";
        case 调整生命值: return who + " hp" + Signed(operation.Value);
        case 调整攻击力: return who + " atk" + Signed(operation.Value);
        case 晕厥: return who + " faints";
        case 吞噬: return who + " is swallowed";
        case 召唤:
            // Attack, health and level come from the operation and not from the card's row,
            // because a summoned animal may differ from its table.
            return who + " gets " +
                   TellCard(Tables().CardDataMap.At(operation.IDParam), number("atk"), number("hp"), number("level"));
        case 更换技能: return Concat(who, " learns skill ", operation.IDParam);
        case 更新卡牌: return who + TellSlot(operation);
        case 设定Buff: return who + TellBuff(operation);
        case 移除Buff: return who + " is bare";
        // An empty text marks an event that is not told; Append leaves it out, and patterns need
        // not allow for it.
        default: return "";
    }
}

std::string Tell(const ShopOperation& operation) {
    // Cards in the shop are S and the others A. Foods are counted in slots of their own, so F0 and
    // S0 are different things.
    const std::string who = Concat(operation.StartPos == ECardPosition::Shop ? "S" : "A", operation.StartIndex);
    const std::string food = Concat("F", operation.StartIndex);
    const auto change = [&](std::string_view key) { return Signed(Param(operation, key).Int32()); };
    switch (operation.OprType) {
        using enum EShopOperationType;
        case 触发卡牌技能: return who + "!";
        case 触发Buff: return who + " buff";
        case 触发道具效果: return food + " is eaten";
        case 调整生命值: return who + " hp" + change("value");
        case 调整攻击力: return who + " atk" + change("value");
        case 调整金币: return "coins" + change("value");
        case 调整卡牌价格: return who + " price" + change("priceDelta");
        case 调整道具价格: return food + " price" + change("priceDelta");
        case 更新卡牌: return who + TellSlot(operation);
        case 设定Buff: return who + TellBuff(operation);
        case 更新道具:
            // A food slot that was emptied is passed over in silence, unlike a card's slot, which
            // is told as empty.
            if (!operation.ExtraParamIs<GameItem>("item")) return "";
            return food + " is " +
                   StringMgr::Get(operation.GetExtraParam<GameItem>("item")->Proto->Name,
                                  StringMgr::ELanguage::English);
        default: return "";
    }
}

template <class Operation>
void Append(std::string& story, const OperationLog<Operation>& log) {
    for (const auto& operation : log.ToArray()) {
        // The separator follows each event, the last one too. Patterns rely on this when they end
        // in "; $" or skip the rest of an event with [^;]*.
        if (const std::string event = Tell(*operation); !event.empty()) story += event + "; ";
    }
}

}  // namespace

void LoadShippedTables() {
    // The singleton is emptied before loading so that rows from an earlier load cannot linger.
    // References to the singleton itself stay good, those to its rows do not.
    StaticDataMgr::Instance() = {};
    StaticDataMgr::Instance().LoadData();
    SkillMgr::LoadAllSkills();
}

StagedGame::StagedGame(std::string_view card, int level, int slot) {
    // Comes before anything that may draw a random number, so a script tells the same story on
    // each run.
    SysRandom::Seed(1);
    const CardGroupData emptyDeck("staged");  // The shop falls back on card 1 and food 1.
    mGame.Load(nullptr, &Tables().GameLevelDataMap.At(1), &emptyDeck, &mPlayer);
    mShop = mGame.ShopOf(PveGame::MY_TEAM_ID);
    mShop->LoadShop(kRound, nullptr);

    // With 100 attack and 100 health whatever the tables say, the subject fells the first enemy in
    // one blow and survives its 10.
    mSubject = MakeCard(card, 100, 100, level);
    // Fills slots 0 to 3 and leaves slot 4 free, which is where stories expect a summoned "A4".
    // The teddy in slot 3 has 40 health instead of 50, which makes it the weakest.
    for (int i = 0; i < 4; ++i)
        mShop->Team.AddCard(i == slot ? mSubject : MakeCard("teddy", 10, i < 3 ? 50 : 40), i, false);
    mEnemies = std::make_shared<Team>(PveGame::ENEMY_TEAM_ID, &mGame.GameEventCenter);
    // Each trait points to one enemy: B1 has the most health, B2 the highest attack and B3, with
    // 90, the least health. A skill that picks its target by such a trait can thus be told from
    // one that takes the first in line.
    for (const auto& [atk, hp] : {std::pair{10, 100}, {10, 300}, {100, 200}, {10, 90}, {10, 200}}) {
        const CardPtr enemy = MakeCard("pinata", atk, hp);
        // MakeCard places cards in our team, so an enemy's position has to be put right before it
        // joins.
        enemy->Position = ECardPosition::Team2;
        mEnemies->AddCard(enemy, Slots::FirstEmpty(mEnemies->Cards), false);
    }
}

std::string StagedGame::Play(std::string_view script) {
    for (const std::string& step : Split(script, ", ")) {
        const auto words = Split(step, " ");
        // A step of one word is its own object: "sell" gives the object "sell", which is not
        // "ally", so the subject is sold.
        Step(words.front(), words.back());
    }
    return mStory;
}

void StagedGame::Step(const std::string& verb, const std::string& object) {
    const auto operations = std::make_shared<ShopOperations>();
    // Read anew for each step. The ally is the card in slot 0, or the one in slot 1 when the
    // subject itself stands in slot 0.
    const int slot = mSubject->Index;
    const int allySlot = slot == 0 ? 1 : 0;
    if (verb == "fight") {
        // Fight writes its own log to the story, so operations stays empty here. The same holds
        // for steps that merely prepare the stage, such as fortify, tame or wear, which therefore
        // leave no trace in the story.
        Fight();
    } else if (verb == "start") {
        mShop->OnStartRound(kRound, operations, {});
    } else if (verb == "end") {
        mShop->OnEndRound(kRound, operations);
    } else if (verb == "sell") {
        mShop->SellCard(object == "ally" ? allySlot : slot, operations);
    } else if (verb == "feed" || verb == "treat") {
        Feed(object, verb == "feed" ? slot : allySlot, operations);
    } else if (verb == "rebuy") {
        // The slot must be free before the subject is bought back into it.
        mShop->Team.RemoveCardByIndex(slot);
        Buy(mSubject, slot, operations);
    } else if (verb == "merge") {
        // Buys a second teddy onto the ally, which is a teddy too, so that the two merge.
        Buy(MakeCard("teddy", 10, 50), allySlot, operations);
    } else if (verb == "squander") {
        // Refreshes the shop until it refuses, and the empty body is intended: the call does the
        // work.
        while (mShop->RefreshShop(false, operations)) {
        }
    } else if (verb == "fortify") {
        // Lets the first enemy take many blows of 100, for cases in which it must outlive the
        // clash.
        mEnemies->GetFirstCard()->SetHp(5000);
    } else if (verb == "tame") {
        // The third enemy is the one with 100 attack, enough to fell the subject in one blow.
        mEnemies->CardAt(2)->SetAtk(0);
    } else if (verb == "clear") {
        mShop->ShopItems.clear();
    } else if (verb == "wear" || verb == "arm") {
        const CardPtr& wearer = verb == "wear" ? mSubject : mEnemies->GetFirstCard();
        // The script leaves out the prefix of the row's name: "wear thorns" looks for buff_thorns.
        wearer->SetBuffByProtoID(mGame.IdGenerator.NextId(), RowNamed(Tables().BuffDataMap, "buff_" + object).ID);
    } else if (verb == "ally" || verb == "enemy") {
        const CardPtr card = verb == "ally" ? mShop->Team.CardAt(allySlot) : mEnemies->GetFirstCard();
        card->ChangeProto(&RowNamed(Tables().CardDataMap, object), 1);
    } else {
        throw Error("Unknown step " + verb);
    }
    Append(mStory, *operations);
}

void StagedGame::Fight() {
    const auto ours = std::make_shared<Team>(PveGame::MY_TEAM_ID, &mGame.GameEventCenter);
    // Our side fights as a team of its own, filled from the shop's and placed at Team1.
    ours->CopyFrom(mShop->Team, ECardPosition::Team1);
    const auto result = std::make_shared<BattleResult>();
    mGame.Battle->Enter(ours, mEnemies, result);
    Append(mStory, *result);
}

// Lays the card in the shop's first slot, in place of whatever was there, and buys it the ordinary
// way, so that skills which answer a purchase get their chance. The result is not looked at; a
// refused purchase shows as events missing from the story.
void StagedGame::Buy(CardPtr card, int slot, const ShopOperationsPtr& operations) {
    card->Position = ECardPosition::Shop;
    card->Index = 0;
    mShop->ShopCards[0] = std::move(card);
    Shop::EBuyCardResult result{};
    mShop->BuyCard(0, slot, operations, result);
}

// Works like Buy, but with a newly made food in the first food slot. The given slot says which
// card eats it.
void StagedGame::Feed(std::string_view food, int slot, const ShopOperationsPtr& operations) {
    mShop->ShopItems[0] =
        std::make_shared<GameItem>(mGame.IdGenerator.NextId(), &RowNamed(Tables().ItemDataMap, food), 0);
    Shop::EBuyItemResult result{};
    mShop->BuyItem(0, slot, operations, result);
}

CardPtr StagedGame::MakeCard(std::string_view name, int atk, int hp, int level) {
    const auto card = std::make_shared<GameCard>(mGame.IdGenerator.NextId(), &RowNamed(Tables().CardDataMap, name),
                                                 ECardPosition::Team1, 0, level, 0);
    // Set after construction, so the stage keeps its round numbers when the tables are rebalanced.
    card->SetAtk(atk);
    card->SetHp(hp);
    return card;
}

}  // namespace wm::test
