#include <algorithm>
#include <optional>
#include <tuple>

#include "abilities/effects/effect_base.h"
#include "abilities/skill.h"
#include "foundation/data/global_consts.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/slots.h"
#include "tools/bots/bot.h"

namespace wm {
namespace {

using Choice = std::optional<ShopMove>;

/// An ability counts for this much attack and health for each stage and level.
constexpr int kWorthOfAbility = 2;
/// What the chance of a later merge adds to an offer.
constexpr int kWorthOfTwin = 3;
/// A trade must gain more than this to be worth its coins.
constexpr int kTradeMargin = 3;

int64_t Worth(const GameCard& card) {
    const int abilities = card.Skill ? card.Proto->Stage * card.Level : 0;
    return int64_t{card.Atk} + card.Hp + kWorthOfAbility * (abilities + (card.Buff ? 1 : 0));
}

bool CanMerge(const CardPtr& a, const CardPtr& b) {
    return a && b && a != b && a->ProtoID() == b->ProtoID() && !a->IsMaxLevel() && !b->IsMaxLevel();
}

/// Of the row's occupants that `fits` accepts, the one that `rate` rates highest; null when there is none.
template <class T, class Fits, class Rate>
std::shared_ptr<T> Best(const Slots::Row<T>& row, Fits fits, Rate rate) {
    std::shared_ptr<T> best;
    for (const auto& entry : row) {
        if (entry && fits(entry) && (!best || rate(*entry) > rate(*best))) best = entry;
    }
    return best;
}

CardPtr TwinOf(const CardPtr& card, const ShopView& view) {
    return Best(
        view.Team, [&](const CardPtr& member) { return CanMerge(member, card); }, Worth);
}

CardPtr BestOffer(const ShopView& view, int coins) {
    const auto appeal = [&](GameCard& offer) {
        return Worth(offer) + (TwinOf(offer.shared_from_this(), view) ? kWorthOfTwin : 0);
    };
    return Best(
        view.Cards, [&](const CardPtr& offer) { return offer->Price() <= coins; }, appeal);
}

template <class Statement>
bool Does(const GameItem& item) {
    return std::any_of(item.Effects().begin(), item.Effects().end(),
                       [](const auto& effect) { return effect->template StatementAs<Statement>(); });
}

/// Bodies first: a twin stands on its own until the room is needed.
Choice FillSlot(const ShopView& view) {
    const int slot = Slots::FirstEmpty(view.Team);
    const CardPtr offer = slot >= 0 ? BestOffer(view, view.Coins) : nullptr;
    return offer ? Choice({EShopMove::BuyCard, offer->Index, slot}) : std::nullopt;
}

Choice BuyTwin(const ShopView& view) {
    const auto isTwin = [&](const CardPtr& offer) { return offer->Price() <= view.Coins && TwinOf(offer, view); };
    const CardPtr offer = Best(view.Cards, isTwin, Worth);
    return offer ? Choice({EShopMove::BuyCard, offer->Index, TwinOf(offer, view)->Index}) : std::nullopt;
}

/// Merges two of the team when the slot that this frees can be filled at once.
Choice MergeTeam(const ShopView& view) {
    if (!BestOffer(view, view.Coins)) return std::nullopt;
    for (const CardPtr& card : view.Team) {
        const CardPtr twin = TwinOf(card, view);
        if (twin && Worth(*twin) >= Worth(*card)) return ShopMove{EShopMove::MoveCard, card->Index, twin->Index};
    }
    return std::nullopt;
}

/// Sells the weakest card when its place can go to a clearly better one.
Choice TradeUp(const ShopView& view) {
    const CardPtr weakest = Best(
        view.Team, [](const CardPtr&) { return true; }, [](const GameCard& card) { return -Worth(card); });
    if (!weakest || Slots::FirstEmpty(view.Team) >= 0) return std::nullopt;
    const CardPtr offer = BestOffer(view, view.Coins + 1);  // A sale brings at least one coin.
    const bool paysOff = offer && Worth(*offer) > Worth(*weakest) + kTradeMargin;
    return paysOff ? Choice({EShopMove::SellCard, weakest->Index}) : std::nullopt;
}

/// The best card that the food is any good for.
CardPtr EaterOf(const GameItem& food, const ShopView& view) {
    if (Does<FaintStatement>(food) || Does<DamageStatement>(food) || Does<RemoveBuffStatement>(food)) return nullptr;
    const auto gains = [&](const CardPtr& card) {
        if (food.NeedNoTarget()) return true;
        return !(Does<AddBuffStatement>(food) && card->Buff) && !(Does<AddExpStatement>(food) && card->IsMaxLevel());
    };
    return Best(view.Team, gains, Worth);
}

Choice Feed(const ShopView& view) {
    const auto isUseful = [&](const ItemPtr& food) { return food->Price() <= view.Coins && EaterOf(*food, view); };
    const ItemPtr food = Best(view.Items, isUseful, [](const GameItem& item) { return item.Stage(); });
    return food ? Choice({EShopMove::BuyItem, food->Index, EaterOf(*food, view)->Index}) : std::nullopt;
}

/// What is left is lost at the end of the round, so even a last coin is spent on looking for a twin to keep.
Choice Restock(const ShopView& view) {
    const int price = GlobalConsts::RefreshPrice();
    return price > 0 && view.Coins >= price ? Choice(ShopMove{EShopMove::Restock}) : std::nullopt;
}

/// Comes after buying, so whatever twin is still on offer cannot be paid for now.
Choice KeepTwins(const ShopView& view) {
    for (const CardPtr& offer : Slots::Occupants(view.Cards)) {
        const bool isWanted = TwinOf(offer, view) != nullptr;
        if (offer->Freezed != isWanted) return ShopMove{EShopMove::FreezeCard, offer->Index, 0, isWanted};
    }
    return std::nullopt;
}

/// 0 for a card whose ability needs it to fight early, 2 for one that works from behind others, else 1.
int RankOf(const GameCard& card) {
    if (!card.Skill) return 1;
    const SkillData& skill = *card.Skill->Proto;
    if (skill.EffectTarget == EEffectTarget::前方单位) return 2;
    if (skill.EffectTarget == EEffectTarget::后方单位) return 0;
    using enum ETriggerType;
    constexpr ETriggerType kInTheFight[] = {晕厥时, 攻击前, 攻击后, 击倒时, 受伤时, 伙伴攻击时, 被召唤时};
    if (std::find(std::begin(kInTheFight), std::end(kInTheFight), skill.TriggerType) == std::end(kInTheFight)) return 1;
    return skill.TriggerSource == ETriggerSource::自身 || skill.TriggerType == 击倒时 ? 0 : 2;
}

Choice Arrange(const ShopView& view) {
    CardList order = Slots::Occupants(view.Team);
    const auto place = [](const CardPtr& card) { return std::tuple(RankOf(*card), -Worth(*card), card->ID); };
    std::sort(order.begin(), order.end(), [&](const CardPtr& a, const CardPtr& b) { return place(a) < place(b); });
    for (int slot = 0; slot < Count(order); ++slot) {
        const CardPtr& occupant = view.Team[slot];
        if (occupant == order[slot]) continue;
        // A drop on its own kind would be a merge.
        if (occupant && occupant->ProtoID() == order[slot]->ProtoID()) return std::nullopt;
        return ShopMove{EShopMove::MoveCard, order[slot]->Index, slot};
    }
    return std::nullopt;
}

}  // namespace

ShopMove SensibleBot::NextMove(const ShopView& view) {
    for (const auto choose : {FillSlot, MergeTeam, BuyTwin, TradeUp, Feed, KeepTwins, Restock, Arrange}) {
        if (const Choice move = choose(view)) return *move;
    }
    return {EShopMove::EndTurn};
}

}  // namespace wm
