/*
 * Describes what the scene displays and what the rules hold in the same wording, and reports each
 * pair of descriptions that differ. The overloads of `Fighter` and `InFull` come in pairs, one for
 * a view and one for a rules object, and their formats must be changed together or every
 * comparison fails. The shop is compared as it stands at the call. For a battle the teams are
 * gathered through game events beforehand, because the rules may have let go of them by the time
 * the result is shown.
 */
#include "tools/play/screen_lies.h"

#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/stage/particle_system.h"
#include "foundation/data/global_consts.h"
#include "rules/battle.h"
#include "rules/buff.h"
#include "rules/pve_game.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "tools/driver/driver.h"

namespace wm {
namespace {

// Both sides use this word, so an empty slot matches an empty slot, and anything else against it
// is reported.
constexpr char kEmpty[] = "nothing";

// A list that can fill itself. The functions below return it as the plain vector that it derives
// from.
struct Lies : std::vector<std::string> {
    void Compare(std::string_view what, const std::string& shown, const std::string& truth) {
        if (shown != truth) push_back(Format("{0} shows {1}, but is {2}", what, shown, truth));
    }
};

// A hidden renderer and one without a sprite both count as showing nothing.
std::string PictureOn(const SpriteRenderer& renderer) {
    return renderer.GetObject().IsActive() && renderer.m_Sprite ? renderer.m_Sprite->name : kEmpty;
}

// Each pair puts a view and the rules' own object into the same words.

std::string Fighter(const UICard* view) {
    // Reads like "owl 3/4": the picture, then attack and health as their labels print them.
    if (!view || !view->GetObject().IsActive()) return kEmpty;
    return Concat(PictureOn(*view->m_CardImage), " ", view->m_AtkText->m_Text, "/", view->m_HpText->m_Text);
}

std::string Fighter(const GameCard* card) {
    return card ? Concat(card->Proto->ImageName, " ", card->Atk, "/", card->Hp) : kEmpty;
}

std::string InFull(const UICard* view) {
    if (Fighter(view) == kEmpty) return kEmpty;
    // The buff's ID is taken from the card's data, but only if a particle system is found on the
    // view. A buff whose effect is missing thus reads as 0 and differs from the rules.
    const bool wearsBuff = view->GetObject().GetInChildren<ParticleSystem>() && view->CardData->Buff;
    // A card on offer has a price label to read. Without one, the price that the view computes is
    // used.
    return Format("{0} {1} price={2} skill={3} buff={4} frozen={5}", Fighter(view), PictureOn(*view->m_Level),
                  view->m_OfferFace ? view->m_OfferFace->m_Price->m_Text : ToText(view->Price()),
                  view->SkillProto ? view->SkillProto->ID : 0, wearsBuff ? view->CardData->Buff->ProtoID() : 0,
                  view->m_FreezedMask->IsActive());
}

std::string InFull(const GameCard* card) {
    if (!card) return kEmpty;
    // Cards on offer are expected to show no level picture and a price of at least 0. Cards of the
    // team are expected to show a level, such as "Lv2-1" for level 2 with 1 experience, and the
    // price they would sell for.
    const bool onOffer = card->Position == ECardPosition::Shop;
    const std::string level = card->IsMaxLevel() ? "LvMax" : Format("Lv{0}-{1}", card->Level, card->Exp);
    return Format("{0} {1} price={2} skill={3} buff={4} frozen={5}", Fighter(card), onOffer ? kEmpty : level,
                  onOffer ? std::max(0, card->Price()) : GlobalConsts::CardRecyclePrice(card->Level) + card->PriceDelta,
                  card->SkillID(), card->Buff ? card->Buff->ProtoID() : 0, card->Freezed);
}

std::string InFull(const UIItem* view) {
    if (!view || !view->GetObject().IsActive()) return kEmpty;
    return Format("{0} price={1} frozen={2}", PictureOn(*view->m_ItemImage), view->m_OfferFace->m_Price->m_Text,
                  view->m_FreezedMask->IsActive());
}

std::string InFull(const GameItem* item) {
    return item ? Format("{0} price={1} frozen={2}", item->Proto->ImageName, item->Price(), item->Freezed) : kEmpty;
}

// Null when there are no rules yet, and also when the rules have no game.
const PveGame* RunningGame() {
    const GameCoreLogic* rules = GameLogic::GameCoreLogic();
    return rules ? rules->Game() : nullptr;
}

}  // namespace

std::vector<std::string> LiesOfShop() {
    const PveGame* game = RunningGame();
    // Reported as an entry, so that a missing game cannot pass for a screen without differences.
    if (!game) return {"No game is running"};
    const Shop& shop = *game->ShopOf(PveGame::MY_TEAM_ID);
    const GS_Shop& view = Driver::The<GS_Shop>();

    Lies lies;
    lies.Compare("The round", view.m_RoundNum->m_Text, ToText(game->GameRound));
    lies.Compare("The purse", view.m_CoinNum->m_Text, ToText(shop.Coins));
    lies.Compare("The count of lives", view.m_LifeNum->m_Text, ToText(game->LivesDic.at(shop.TeamID())));
    // The label may hold a goal after a slash: of "3/10" only the "3" is compared.
    lies.Compare("The count of trophies", Split(view.m_TrophyNum->m_Text, "/").front(),
                 ToText(game->WinCountDic.at(shop.TeamID())));
    // The picture's name is the level with a zero in front, so level 3 expects "03".
    lies.Compare("The shop's level", PictureOn(*view.m_ShopPanel_ShopStageImage), Concat("0", shop.ShopLevel));
    for (int i = 0; i < Count(shop.Team.Cards); ++i) {
        lies.Compare(Concat("Team slot ", i), InFull(view.m_Team->GetCard(i)), InFull(shop.Team.CardAt(i).get()));
    }
    // Runs to the longer of the two lists, so a slot that displays something beyond the end of the
    // rules' list is compared too.
    for (int i = 0; i < std::max(Count(shop.ShopCards), Count(view.m_ShopCardSlots)); ++i) {
        lies.Compare(Concat("Offer ", i), InFull(At(view.m_ShopCardSlots, i)->Card.Get()),
                     InFull(Slots::Get(shop.ShopCards, i).get()));
    }
    for (int i = 0; i < std::max(Count(shop.ShopItems), Count(view.m_ShopItemSlots)); ++i) {
        lies.Compare(Concat("Food ", i), InFull(At(view.m_ShopItemSlots, i)->Item.Get()),
                     InFull(Slots::Get(shop.ShopItems, i).get()));
    }
    return lies;
}

void BattleWitness::Attend() {
    // Otherwise the teams of an earlier battle could be taken for those of the next.
    mTeams.clear();
    // Listening changes nothing in the game.
    if (const PveGame* game = RunningGame()) const_cast<PveGame*>(game)->GameEventCenter.AddListener(this);
}

void BattleWitness::KeepTeams() {
    const PveGame* game = RunningGame();
    // Outside a battle the teams already kept are left alone, which lets them be compared after
    // the rules have moved on.
    if (game && game->GameStage == GameBase::EGameStage::Battle) mTeams = {game->Battle->Team1, game->Battle->Team2};
}

std::vector<std::string> BattleWitness::LiesOfBattle() {
    KeepTeams();  // A battle against nobody has no events.
    if (mTeams.empty()) return {"No battle was witnessed"};
    const GS_Battle& view = Driver::The<GS_Battle>();

    Lies lies;
    for (const TeamPtr& team : mTeams) {
        // The player's own team stands on the right.
        const UITeam& row = team->TeamID == PveGame::MY_TEAM_ID ? *view.m_RightTeam : *view.m_LeftTeam;
        // Goes by the rules' slots, including empty ones, so a fallen card that is still on
        // display is reported.
        for (int i = 0; i < Count(team->Cards); ++i) {
            lies.Compare(Format("Slot {0} of team {1}", i, team->TeamID), Fighter(row.GetCard(i)),
                         Fighter(team->CardAt(i).get()));
        }
    }
    return lies;
}

}  // namespace wm
