// The screen knows only what the operations tell it, so they must add up to what the rules did.
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/helpers/sys_random.h"
#include "profile/global_data.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/game_core_logic.h"
#include "rules/game_item.h"
#include "tools/bots/describe.h"
#include "tools/bots/sandbox.h"
#include "tools/bots/simulation.h"

namespace wm {
namespace {

// All that is compared of a card. The ID is part of it, so a card swapped for its exact double
// still counts as a difference; a card's price is not, so price changes of cards go unnoticed
// here.
std::string Face(const GameCard& card) {
    return Concat('#', card.ID, ' ', card.ProtoID(), " L", card.Level, '+', card.Exp, ' ', card.Atk, '/', card.Hp,
                  " buff ", card.Buff ? card.Buff->ProtoID() : 0);
}

// Uses the price as computed, so a wrong PriceDelta shows up through it.
std::string Face(const GameItem& item) {
    return Concat('#', item.ID, ' ', item.ProtoID(), " for ", item.Price());
}

/// Follows the shop by its operations alone, as the game scene does, and compares after every request.
class Onlooker : public GameWatcher {
public:
    // Discards what was shown and takes over the real state. Follow calls it too, after each
    // comparison, so one mistake is reported once and does not spoil the requests that follow.
    void BeforeRequest(const GameCoreLogic& logic) override {
        if (!logic.Game()) return;
        const ShopView view = ShopView::Of(logic);
        Show(mTeam, view.Team);
        Show({view.Cards, view.Items, view.Coins});
    }
    // The snapshot, where there is one, has to come first: the operations are changes to the state
    // it describes.
    void OnMove(const GameCoreLogic& logic, const ShopMove&, const ShopAnswer& answer) override {
        if (answer.Snapshot) Show(*answer.Snapshot);
        Follow(logic, *answer.Operations);
    }
    // The snapshot covers the shop's cards, foods and coins. The team carries on from what was
    // last shown, so changes to it must arrive as operations.
    void OnRoundStarted(const GameCoreLogic& logic, const StartRoundResult& result) override {
        Show(*result.StartShopSnapshot);
        Follow(logic, *result.ShopOperations);
    }

    std::vector<std::string> Lies;

private:
    template <class T>
    static void Show(std::map<int, std::shared_ptr<T>>& shown, const Slots::Row<T>& row) {
        shown.clear();
        // Clones are needed because Apply changes health, attack and buffs in place; with shared
        // entries it would alter the running game and the comparison would prove nothing.
        for (const auto& entry : Slots::CloneOccupants(row)) shown[entry->Index] = entry;
    }
    void Show(const ShopSnapshot& snapshot) {
        Show(mCards, snapshot.ShopCardList);
        Show(mItems, snapshot.ShopItemList);
        mCoins = snapshot.Coin;
    }

    template <class T>
    static void Replace(std::map<int, std::shared_ptr<T>>& shown, const ShopOperation& operation, const char* key) {
        // Erasing first means that an update without a card or an item leaves the slot empty.
        shown.erase(operation.StartIndex);
        if (operation.ExtraParamIs<T>(key)) shown[operation.StartIndex] = operation.GetExtraParam<T>(key)->Clone();
    }

    /// An exception when the operation changes a card or a food that is not there.
    void Apply(const ShopOperation& operation) {
        // Positions other than the shop are taken as the team's.
        auto& row = operation.StartPos == ECardPosition::Shop ? mCards : mTeam;
        // at() throws std::out_of_range for an empty slot, and Follow turns that into a lie. The
        // [] operator would quietly add a null entry instead.
        const auto card = [&] { return row.at(operation.StartIndex); };
        const auto value = [&](const char* key) { return *operation.GetExtraParam<Value>(key); };
        using enum EShopOperationType;
        // Health, attack and coins arrive as differences and are added, while a food's PriceDelta
        // arrives as the new value and is set. Types without a case change nothing shown here;
        // should one of them alter a team, a food or the coins in the rules, the comparison in
        // Follow reveals it.
        switch (operation.OprType) {
            case 更新卡牌: Replace(row, operation, "card"); break;
            case 更新道具: Replace(mItems, operation, "item"); break;
            case 调整生命值: card()->Hp += value("value").Int32(); break;
            case 调整攻击力: card()->Atk += value("value").Int32(); break;
            case 设定Buff: card()->SetBuffByProtoID(0, value("buff_proto_id").UInt32()); break;
            case 移除Buff: card()->SetBuff(nullptr); break;
            case 调整金币: mCoins += value("value").Int32(); break;
            case 调整道具价格: mItems.at(operation.StartIndex)->PriceDelta = value("priceDelta").Int32(); break;
            default: break;
        }
    }

    template <class T>
    static std::string Faces(const std::map<int, std::shared_ptr<T>>& shown) {
        // The map runs in order of slots, so equal rows give equal texts.
        std::string text;
        for (const auto& [slot, entry] : shown) text += Concat(slot, ": ", Face(*entry), "; ");
        return text + '\n';
    }
    std::string Shown() const { return Concat(Faces(mTeam), Faces(mCards), Faces(mItems), mCoins, '\n'); }

    // The order matters: the operations are applied to the old picture and its text is kept, then
    // BeforeRequest loads the truth, and the two texts are compared. After an exception the
    // half-changed picture is dropped in the same way.
    void Follow(const GameCoreLogic& logic, const ShopOperations& operations) {
        std::string shown;
        try {
            for (const auto& operation : operations.ToArray()) Apply(*operation);
            shown = Shown();
        } catch (const std::out_of_range&) {
            shown = "a change to an empty slot\n";
        }
        BeforeRequest(logic);
        if (shown != Shown()) Lies.push_back(Concat(shown, "instead of\n", Shown(), Join(Describe(operations), "\n")));
    }

    std::map<int, CardPtr> mTeam, mCards;
    std::map<int, ItemPtr> mItems;
    int mCoins = 0;
};

/// Plays at random, but drags twins together at once, so that every kind of request comes to follow a merge.
class MergingBot : public Bot {
public:
    ShopMove NextMove(const ShopView& view) override {
        for (const CardPtr& a : Slots::Occupants(view.Team)) {
            for (const CardPtr& b : Slots::Occupants(view.Team)) {
                // Twins share the same Proto, and neither may be at its highest level. The first
                // such pair is moved, a onto b; without one, the random bot decides.
                if (a != b && a->Proto == b->Proto && !a->IsMaxLevel() && !b->IsMaxLevel()) {
                    return {EShopMove::MoveCard, a->Index, b->Index};
                }
            }
        }
        return mRandom.NextMove(view);
    }

private:
    RandomBot mRandom{1};
};

TEST(LongPlayback, TheOperationsAddUpToWhatHappenedInTheShop) {
    const Sandbox sandbox;
    // A fixed seed, so that a failure can be played again.
    SysRandom::Seed(1);
    MergingBot merging;
    SensibleBot sensible;
    Onlooker onlooker;
    for (int game = 0; game < 2000; ++game) {
        DrawDeck(GlobalData::PlayerData);
        // Every fourth game goes to the sensible bot, 500 of 2000. The cast is there because the
        // two bots are of unrelated types, and ?: needs a common one.
        Bot& bot = game % 4 == 0 ? static_cast<Bot&>(sensible) : merging;
        PlayGame(bot, StaticDataMgr::Instance().GameLevelDataMap.At(1), onlooker);
    }
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(onlooker.Lies.empty()) << onlooker.Lies.size() << " times, first\n" << onlooker.Lies.front();
}

}  // namespace
}  // namespace wm
