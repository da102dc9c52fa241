/*
 * Writes the player's side of a running game to one page of the profile and builds it back from
 * there. Saving copies the state of the game and its shop into a plain struct, then stores the
 * single fields first and the three lists after them. Loading checks the list counts before it
 * reads anything, then takes the fields and rebuilds the entries one by one. The key "GameStage"
 * stands for the whole page: without it there is no saved game.
 */
#include "rules/pending_pve_game.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/data/global_consts.h"
#include "profile/global_data.h"
#include "profile/profile_support.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/pve_game.h"
#include "rules/saved_record.h"
#include "rules/shop.h"

namespace wm::GlobalData {
namespace {

constexpr std::string_view kPage = PENDING_PVE_GAME_PAGE;
/// More than any row holds. A larger count is damage, and is not walked to its end.
constexpr int kMaxListLength = 100;

// Used for writing with a const game and for reading with a mutable one. The names are the stored
// keys, so renaming one cuts existing saves off from that field.
template <class Game, class Visit>
void VisitFields(Game& game, Visit visit) {
    visit("GameStage", game.GameStage);
    visit("GameRound", game.GameRound);
    visit("Lives", game.Lives);
    visit("WinCount", game.WinCount);
    visit("Score", game.Score);
    visit("PlayerSoldCardCount", game.PlayerSoldCardCount);
    visit("CardAtkAddon", game.CardAtkAddon);
    visit("CardHpAddon", game.CardHpAddon);
    visit("CardDefAddon", game.CardDefAddon);
    visit("CardExtraAtkAddon", game.CardExtraAtkAddon);
    visit("Coins", game.Coins);
    visit("SpendCoinCountThisRound", game.SpendCoinCountThisRound);
    visit("WatchAdAddCoinTimesThisRound", game.WatchAdAddCoinTimesThisRound);
    visit("WatchAdAddLifeTimesThisGame", game.WatchAdAddLifeTimesThisGame);
    visit("LevelID", game.LevelID);
    visit("MyTeamTotalScoreOfAllWinRounds", game.MyTeamTotalScoreOfAllWinRounds);
    visit("CardGroupCards", game.CardGroupCards);
    visit("CardGroupItems", game.CardGroupItems);
}

// Entry 2 of "ShopCards" gets the prefix "ShopCards[2].", under which the entry stores its own
// keys.
std::string EntryPrefix(std::string_view listName, int index) {
    return Concat(listName, '[', index, "].");
}

template <class Entry>
void SaveList(std::string_view name, const Slots::Row<Entry>& list) {
    // Clears what an earlier, longer list left behind: after five cards, saving three would
    // otherwise leave entries [3] and [4] in the page. The fields are already written by now, so
    // no field may have a key that begins with a list's name.
    PagedDataBase::DeleteAllKeysWithPrefix(kPage, name);
    PagedDataBase::SetInt(kPage, Concat(name, ".Count"), Count(list));
    for (int i = 0; i < Count(list); ++i) {
        if (list[i]) list[i]->SaveToDB(kPage, EntryPrefix(name, i));
    }
}

// These must be the names used for saving and loading below, or a list escapes the check of its
// count.
constexpr std::string_view kLists[] = {"TeamCardList", "ShopCards", "ShopItems"};

/// Whether each list's count is one that can have been saved. A page that says otherwise is damaged: it is kept as it
/// is and no game is taken from it, rather than a game that plays on with part of itself missing.
bool HasTrueCounts() {
    for (const std::string_view name : kLists) {
        const std::string key = Concat(name, ".Count");
        const int count = PagedDataBase::GetInt(kPage, key);
        // Exactly 100 still passes; 101 marks the page as damaged.
        if (count > kMaxListLength) {
            PagedDataBase::MarkPageDamaged(kPage, Concat(key, " is ", count, ", more than any row holds"));
            return false;
        }
        if (StoredRecordCount(kPage, key) != count) return false;  // It has marked the damage.
    }
    return true;
}

/// Stops when an entry finds the page damaged.
template <class Entry>
Slots::Row<Entry> LoadList(std::string_view name) {
    Slots::Row<Entry> list;
    const int count = PagedDataBase::GetInt(kPage, Concat(name, ".Count"));
    for (int i = 0; i < count && PagedDataBase::HasKey(kPage, "GameStage"); ++i) {
        try {
            // An entry that comes back null is left out just like one that throws, and the rest
            // close up: if [1] of three is lost, the old [2] becomes the second in the list.
            if (auto entry = Entry::LoadFromDB(kPage, EntryPrefix(name, i))) list.push_back(std::move(entry));
        } catch (const Error& error) {
            // Entering any level reads the saved game, so one stale entry must not stop that.
            Log::Warning(Concat("Skipped the saved ", name, '[', i, "]: ", error.what()));
        }
    }
    return list;
}

}  // namespace

void SavePendingPveGame(const PveGame& pveGame) {
    constexpr int me = PveGame::MY_TEAM_ID;
    const Shop* shop = pveGame.ShopOf(me);
    // Without a shop nothing is written, and an earlier save stays as it was.
    if (!shop) return;
    // The lists go in without their empty slots, so a place in the list is not a slot number. An
    // item keeps its slot in its own saved `Index`.
    SavePendingPveGame({
        .GameStage = pveGame.GameStage,
        .GameRound = pveGame.GameRound,
        .Lives = pveGame.LivesDic.at(me),
        .WinCount = pveGame.WinCountDic.at(me),
        .Score = pveGame.ScoreDic.at(me),
        .PlayerSoldCardCount = shop->PlayerSoldCardCount,
        .CardAtkAddon = shop->NewCardAddonInfo.Atk,
        .CardHpAddon = shop->NewCardAddonInfo.Hp,
        .CardDefAddon = shop->NewCardAddonInfo.Def,
        .CardExtraAtkAddon = shop->NewCardAddonInfo.ExtraAtk,
        .TeamCardList = shop->Team.GetOnlyCards(),
        .CardGroupCards = shop->CardGroupCards,
        .CardGroupItems = shop->CardGroupItems,
        .ShopCards = Slots::Occupants(shop->ShopCards),
        .ShopItems = Slots::Occupants(shop->ShopItems),
        .Coins = shop->Coins,
        .SpendCoinCountThisRound = shop->SpendCoinCountThisRound,
        .WatchAdAddCoinTimesThisRound = shop->WatchAdAddCoinTimesThisRound,
        .WatchAdAddLifeTimesThisGame = shop->WatchAdAddLifeTimesThisGame,
        .LevelID = pveGame.LevelProtoID(),
        .MyTeamTotalScoreOfAllWinRounds = pveGame.MyTeamTotalScoreOfAllWinRounds,
    });
}

void SavePendingPveGame(const PendingPveGame& pendingPveGame) {
    VisitFields(pendingPveGame, SavedRecord(kPage, "").Writer());
    SaveList("TeamCardList", pendingPveGame.TeamCardList);
    SaveList("ShopCards", pendingPveGame.ShopCards);
    SaveList("ShopItems", pendingPveGame.ShopItems);
}

std::optional<PendingPveGame> GetPendingPveGame() {
    // The key is tested first, so the counts are looked at only when a game has been saved.
    if (!PagedDataBase::HasKey(kPage, "GameStage") || !HasTrueCounts()) return std::nullopt;
    // The struct's own defaults would mean round 0 with no lives and no coins, so these three
    // begin at the values of a new game before the reader visits them.
    PendingPveGame game{.GameRound = 1, .Lives = GlobalConsts::PveInitLives(), .Coins = GlobalConsts::CoinsPerRound()};
    VisitFields(game, SavedRecord(kPage, "").Reader());
    game.TeamCardList = LoadList<GameCard>("TeamCardList");
    game.ShopCards = LoadList<GameCard>("ShopCards");
    game.ShopItems = LoadList<GameItem>("ShopItems");
    // A damaged page has left memory, and its game with it.
    if (!PagedDataBase::HasKey(kPage, "GameStage")) return std::nullopt;
    return game;
}

void DeletePendingPveGame() {
    // Fields and lists share the page, so they go together and no half of a game remains.
    PagedDataBase::DeletePage(kPage);
}

}  // namespace wm::GlobalData
