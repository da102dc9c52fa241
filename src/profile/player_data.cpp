/*
 * Changes what the player owns and saves after each real change, while calls that change nothing
 * mostly return before the save. Unlocks and currency changes also fire an event, after the save.
 * Decks are shared pointers, so a deck that a screen holds is the same object as the one in
 * `CardGroupList`.
 */
#include "profile/player_data.h"

#include <algorithm>

#include "engine/base/format.h"
#include "foundation/data/global_consts.h"
#include "foundation/events/event_mgr.h"
#include "foundation/helpers/sys_random.h"
#include "foundation/text/string_mgr.h"
#include "profile/profile_support.h"

namespace wm {

std::string PlayerData::MakeRandomName() {
    return StringMgr::Get(Format("RandomName{0}", SysRandom::Range(1, 31)));
}

void PlayerData::SetNickName(std::string name) {
    NickName = std::move(name);
    SaveToDB();
}

void PlayerData::AddCardGroup(CardGroupPtr deck) {
    if (!deck || GetCardGroup(deck->UID)) return;
    CardGroupList.push_back(std::move(deck));
    SaveToDB();
}

void PlayerData::RemoveCardGroup(std::string uid) {
    // `uid` is a copy, so a caller may pass the `UID` of the very deck that is destroyed here.
    std::erase_if(CardGroupList, [&](const CardGroupPtr& deck) { return deck->UID == uid; });
    // Before the save, so that the page gets the new current deck if the old one was removed.
    CheckAllTypeCurrentCardGroups();
    SaveToDB();
}

CardGroupPtr PlayerData::GetCardGroup(std::string_view uid) const {
    for (const CardGroupPtr& deck : CardGroupList) {
        if (deck->UID == uid) return deck;
    }
    return nullptr;
}

CardGroupPtr PlayerData::GetCurrentCardGroup() const {
    for (const CardGroupPtr& deck : CardGroupList) {
        if (deck->IsCurrent) return deck;
    }
    return nullptr;
}

void PlayerData::SetCurrentCardGroup(std::string_view uid) {
    // An unknown `uid` gives null, which the other overload ignores.
    SetCurrentCardGroup(GetCardGroup(uid));
}

void PlayerData::SetCurrentCardGroup(const CardGroupPtr& deck) {
    if (!deck) return;
    // One pass sets the new flag and clears the old one. Decks are matched by `UID`, so a copy of
    // a listed deck works as well.
    for (const CardGroupPtr& other : CardGroupList) other->IsCurrent = other->UID == deck->UID;
    SaveToDB();
}

void PlayerData::CheckAllTypeCurrentCardGroups() {
    if (!CardGroupList.empty() && !GetCurrentCardGroup()) CardGroupList.front()->IsCurrent = true;
}

void PlayerData::UnlockGameItem(std::uint32_t itemID) {
    if (!UnlockedGameItems.Add(itemID)) return;
    SaveToDB();
    EventMgr::FireEvent("UnlockGameItem", itemID);
}

void PlayerData::UnlockGameCard(std::uint32_t cardID) {
    // An entry with level 0 counts as locked, so it is raised to 1 here.
    if (GetCardLevel(cardID) > 0) return;
    GameCardLevelMap[cardID] = 1;
    SaveToDB();
    EventMgr::FireEvent("UnlockGameCard", cardID);
}

void PlayerData::UpgradeGameCard(std::uint32_t cardID) {
    const int level = GetCardLevel(cardID);
    // A locked card cannot be upgraded; `UnlockGameCard` must come first.
    if (level <= 0 || level >= GlobalConsts::CardMaxLevel()) return;
    GameCardLevelMap[cardID] = level + 1;
    SaveToDB();
}

int PlayerData::GetCardLevel(std::uint32_t cardProtoID) const {
    const int* const level = GameCardLevelMap.Find(cardProtoID);
    return level ? *level : 0;
}

int PlayerData::UnlockedCardCount() const {
    return static_cast<int>(std::count_if(GameCardLevelMap.begin(), GameCardLevelMap.end(),
                                          [](const auto& card) { return card.second > 0; }));
}

bool PlayerData::HasItem(std::uint32_t itemProtoID) const {
    return UnlockedGameItems.Contains(itemProtoID);
}

void PlayerData::AddDiamond(int count) {
    ChangeCurrency(Diamond, count, "DiamondChanged");
}

bool PlayerData::ConsumeDiamond(int count) {
    if (Diamond < count) return false;
    // Widened before the negation, as the lowest `int` has no positive counterpart.
    ChangeCurrency(Diamond, -std::int64_t{count}, "DiamondChanged");
    return true;
}

void PlayerData::AddGold(int count) {
    ChangeCurrency(Gold, count, "GoldChanged");
}

bool PlayerData::ConsumeGold(int count) {
    if (Gold < count) return false;
    ChangeCurrency(Gold, -std::int64_t{count}, "GoldChanged");
    return true;
}

// `currency` refers to `Diamond` or `Gold` itself, so it must hold the new amount before
// `SaveToDB` reads the fields.
void PlayerData::ChangeCurrency(int& currency, std::int64_t change, std::string_view eventName) {
    currency = SaturatedSum(currency, change);
    SaveToDB();
    EventMgr::FireEvent(eventName, currency);
}

}  // namespace wm
