/*
 * Puts a test into the shop of a level in a position of its choice. `Resume` turns the position
 * into a saved game, stores it and enters the level, which picks the saved game up. `Enter`
 * creates the player and hooks the checks of shop and battle to it, so tests get these checks
 * without asking for them. The remaining functions find slots of the shop to aim at, or put the
 * animals shown into words.
 */
#include "tests/scenes/game/level_test.h"

#include "engine/base/text.h"
#include "engine/core/world.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/text/string_mgr.h"
#include "profile/global_data.h"
#include "rules/pending_pve_game.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/shop/gs_shop.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm::test {
namespace {

/// Calls `make(row, slot)` for each picture that is named.
template <class Row, class Make>
void ForEachNamed(const Table<Row>& table, const std::vector<std::string>& pictures, Make make) {
    // Going through the slots outside and the table inside gives the cards in slot order and lets
    // a picture appear twice. A name that no row has, such as "" for an empty slot, makes nothing
    // and raises no error, so a misspelt animal is simply missing.
    for (int slot = 0; slot < Count(pictures); ++slot) {
        for (const auto& [id, row] : table) {
            if (row.ImageName == pictures[slot]) make(row, slot);
        }
    }
}

std::string Shown(const std::vector<Handle<UICardSlot>>& slots) {
    std::vector<std::string> words;
    for (const UICardSlot* slot : slots) {
        const UICard* view = slot->Card;
        // A slot can be without a card or hold one that is switched off; both read as "-".
        const bool isShown = view && view->GetObject().IsActive();
        words.push_back(isShown ? view->m_CardImage->m_Sprite->name + (view->m_FreezedMask->IsActive() ? "*" : "")
                                : "-");
    }
    return Join(words, " ");
}

}  // namespace

void LevelTest::Resume(const Position& position) {
    // A running game is kept, so a test can call `Launch` with its own options first and then
    // resume in it.
    if (!World::Exists()) Launch();
    Frames(5);  // The first ad loads meanwhile.
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    const CardGroupPtr deck = GlobalData::PlayerData.GetCurrentCardGroup();
    PendingPveGame saved{.GameRound = position.round,
                         .Lives = position.lives,
                         .WinCount = position.wins,
                         .CardGroupCards = deck->Cards,
                         .CardGroupItems = deck->Items,
                         .Coins = position.coins,
                         .LevelID = 1};
    // One counter runs through team, offers and foods, so no two of them share an ID: a team of
    // one hen takes 1 and the first offer 2.
    uint32_t id = 0;
    ForEachNamed(tables.CardDataMap, position.team, [&](const CardData& row, int slot) {
        saved.TeamCardList.push_back(
            std::make_shared<GameCard>(++id, &row, ECardPosition::Team1, slot, position.level, 0));
        saved.TeamCardList.back()->TeamID = 1;
    });
    ForEachNamed(tables.CardDataMap, position.offers, [&](const CardData& row, int slot) {
        saved.ShopCards.push_back(std::make_shared<GameCard>(++id, &row, ECardPosition::Shop, slot, 1, 0));
    });
    ForEachNamed(tables.ItemDataMap, position.foods, [&](const ItemData& row, int slot) {
        saved.ShopItems.push_back(std::make_shared<GameItem>(++id, &row, slot));
    });
    // Has to be stored before the level is entered, or the level would not find the position.
    GlobalData::SavePendingPveGame(saved);
    Enter(1);
    // The guides are listed by an object of the level, so this cannot come before `Enter`. It
    // comes before `Settle` so that no guide gets in the way of the shop.
    MarkGuidesAsRead();
    mPlayer->Settle();
}

void LevelTest::Enter(uint32_t levelID) {
    // Replaces the player of an earlier level, and its hooks with it, so both are set anew below.
    mPlayer.emplace(LevelPlayer::Enter(*this, levelID));
    mPlayer->OnShopSettled = [this] {
        // The witness takes in the shop each time it settles, and what it saw last is what the
        // battle is compared with.
        mWitness.Attend();
        EXPECT_THAT(LiesOfShop(), testing::IsEmpty()) << "round " << GameDataCenter::GameRound;
    };
    mPlayer->OnBattleShown = [this] {
        EXPECT_THAT(mWitness.LiesOfBattle(), testing::IsEmpty()) << "round " << GameDataCenter::GameRound;
    };
}

void LevelTest::MarkGuidesAsRead() {
    for (const auto& guide : The<UIGuideMgr>().m_Guides) CryptoPrefs::SetBool("guide_Game_" + guide.m_GuideName, true);
}

GS_Shop& LevelTest::ShopState() {
    return The<GS_Shop>();
}

std::string LevelTest::ShownTeam() {
    return Shown(ShopState().m_Team->m_TeamSlots);
}

std::string LevelTest::ShownOffers() {
    return Shown(ShopState().m_ShopCardSlots);
}

Aim LevelTest::Member(int slot) {
    return *At(ShopState().m_Team->m_TeamSlots, slot);
}

Aim LevelTest::Offer(int slot) {
    return *At(ShopState().m_ShopCardSlots, slot);
}

Aim LevelTest::Food(int slot) {
    return *At(ShopState().m_ShopItemSlots, slot);
}

void LevelTest::Drop(const Aim& from, const Aim& to) {
    Drag(from, to);
    // Lets the results of the drag play out, so the team and the labels can be read right after
    // the call.
    mPlayer->Settle();
}

}  // namespace wm::test
