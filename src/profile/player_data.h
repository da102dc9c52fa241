#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/boxed.h"
#include "profile/card_group_data.h"

namespace wm {

/// What the player owns: a name, two currencies, cards, food items and decks. Every operation saves the whole page
/// before it fires its event; whoever changes a field or a deck in place calls `SaveToDB` afterwards.
class PlayerData {
public:
    static constexpr std::string_view DataPageName = "PlayerData";

    /// What the page lacks comes from the global constants, so an empty page gives a new player.
    void LoadFromDB();
    void SaveToDB() const;
    void SaveToCloudData(BoxedMap& data) const;
    /// Throws an Error, half done, for an entry that makes no sense. Does not save.
    void RestoreFromCloudData(const BoxedMap& data);

    static std::string MakeRandomName();
    void SetNickName(std::string name);

    /// Does nothing when a deck has that UID already.
    void AddCardGroup(CardGroupPtr deck);
    void RemoveCardGroup(std::string uid);
    CardGroupPtr GetCardGroup(std::string_view uid) const;
    CardGroupPtr GetCurrentCardGroup() const;
    void SetCurrentCardGroup(std::string_view uid);
    void SetCurrentCardGroup(const CardGroupPtr& deck);
    /// Makes the first deck current when none is.
    void CheckAllTypeCurrentCardGroups();

    /// The first time, these fire "UnlockGameItem" and "UnlockGameCard" with the id, a `std::uint32_t`.
    void UnlockGameItem(std::uint32_t itemID);
    void UnlockGameCard(std::uint32_t cardID);
    void UpgradeGameCard(std::uint32_t cardID);
    /// 0 for a card that is not unlocked.
    int GetCardLevel(std::uint32_t cardProtoID) const;
    /// The cards whose level is above 0.
    int UnlockedCardCount() const;
    bool HasItem(std::uint32_t itemProtoID) const;

    /// These fire "DiamondChanged" and "GoldChanged" with the new amount, an `int`. Consuming more than there is
    /// changes nothing and gives false.
    void AddDiamond(int count);
    bool ConsumeDiamond(int count);
    void AddGold(int count);
    bool ConsumeGold(int count);

    bool IsTemp = false;  ///< A temporary player is neither loaded nor saved.
    std::string NickName;
    int Diamond = 0;
    int Gold = 0;
    IdSet UnlockedGameItems;
    IdMap GameCardLevelMap;
    std::vector<CardGroupPtr> CardGroupList;

private:
    void GrantInitialCollectionIfEmpty();
    void AddDefaultCardGroup();
    void ChangeCurrency(int& currency, std::int64_t change, std::string_view eventName);
};

}  // namespace wm
