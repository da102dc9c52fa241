// The two stored forms of PlayerData: its save page and its entries of the cloud dictionary.

#include <span>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/global_consts.h"
#include "foundation/save/paged_data_base.h"
#include "foundation/text/string_mgr.h"
#include "profile/player_data.h"
#include "profile/profile_support.h"

namespace wm {
namespace {

using Ids = std::vector<std::uint32_t>;

constexpr std::string_view kPage = PlayerData::DataPageName;

// Index 2 and "Cards" give "CardGroup_2_Cards". The page and the cloud dictionary share these
// keys.
std::string DeckKey(int index, std::string_view field) {
    return Format("CardGroup_{0}_{1}", index, field);
}

/// The deck editor puts a number after this text, so in most languages it ends in a space.
std::string DefaultDeckName() {
    return std::string(Trim(StringMgr::Get("ui_cardgroup_卡组默认名称")));
}

// A 0 marks an empty slot: 5, 0, 9 becomes 5, 9.
Ids FilledSlots(std::span<const std::uint32_t> slots) {
    Ids ids(slots.begin(), slots.end());
    std::erase(ids, 0);
    return ids;
}

Ids InitialCards() {
    return FilledSlots(GlobalConsts::RawData().InitialGameCard);
}

Ids InitialItems() {
    return FilledSlots(GlobalConsts::RawData().InitialGameItem);
}

Ids StoredIds(const std::string& key, const Ids& fallback) {
    // The fallback is for a missing key. A list that was stored empty is not the same as one never
    // stored.
    return PagedDataBase::HasKey(kPage, key) ? PagedDataBase::GetObject(kPage, key, IdSet(fallback)).Ids() : fallback;
}

// The constructor applies the deck limits again, so a stored list outside them leaves that set of
// the deck empty.
CardGroupPtr StoredDeck(int index) {
    auto deck = std::make_shared<CardGroupData>(
        PagedDataBase::GetString(kPage, DeckKey(index, "UID"), CardGroupData::GetNewID()),
        PagedDataBase::GetString(kPage, DeckKey(index, "Name"), DefaultDeckName()),
        StoredIds(DeckKey(index, "Cards"), InitialCards()), StoredIds(DeckKey(index, "Items"), InitialItems()));
    // Not a constructor argument, so it is set afterwards.
    deck->IsCurrent = PagedDataBase::GetBool(kPage, DeckKey(index, "IsCurrent"));
    return deck;
}

// The ids 3 and 7 give "3,7,". `ParseIds` skips the empty piece that the last comma may leave.
std::string IdsText(const IdSet& ids) {
    std::string text;
    for (const std::uint32_t id : ids) text += Concat(id, ",");
    return text;
}

// Card 12 at level 3 and card 40 at level 1 give "12:3,40:1,".
std::string LevelsText(const IdMap& levels) {
    std::string text;
    for (const auto& [id, level] : levels) text += Concat(id, ":", level, ",");
    return text;
}

/// Skips what is no id.
Ids ParseIds(std::string_view text) {
    Ids ids;
    for (const std::string& piece : Split(text, ",")) {
        if (const auto id = ParseNumber<std::uint32_t>(Trim(piece))) ids.push_back(*id);
    }
    return ids;
}

IdMap ParseLevels(std::string_view text) {
    IdMap levels;
    for (const std::string& piece : Split(text, ",")) {
        const auto parts = Split(piece, ":");
        // Drops malformed pieces, the empty one after the last comma included.
        if (parts.size() != 2) continue;
        const auto id = ParseNumber<std::uint32_t>(Trim(parts[0]));
        const auto level = ParseNumber<int>(Trim(parts[1]));
        if (!id || !level) continue;
        // Malformed pieces are skipped, but two levels for one card leave open which counts, so
        // the whole text is refused: "7:1,x:2,7:3" throws at its third piece.
        if (levels.Contains(*id)) throw Error(Concat("GameCardLevelMap has the card ", *id, " twice"));
        levels[*id] = *level;
    }
    return levels;
}

/// Null unless the entry is a text with something in it.
const std::string* FilledText(const BoxedMap& data, std::string_view key) {
    // `get_if` gives null for a null pointer too, so a missing key and an entry of another type
    // end the same way.
    const auto* const text = std::get_if<std::string>(data.Find(key));
    return text && !text->empty() ? text : nullptr;
}

std::string TextOr(const BoxedMap& data, std::string_view key, const std::string& fallback) {
    const Boxed* const entry = data.Find(key);
    return entry ? TextOf(*entry) : fallback;
}

/// A list shorter than a new player's is replaced by that.
Ids CloudDeckIds(const BoxedMap& data, const std::string& key, const Ids& initial) {
    const Boxed* const entry = data.Find(key);
    // Stricter than `TextOr`, which would turn another type into text. A missing entry passes and
    // is read as an empty list.
    if (entry && !std::holds_alternative<std::string>(*entry)) throw Error(key + " is not a text");
    const Ids ids = ParseIds(TextOr(data, key, ""));
    // With 8 initial ids, a list of 7 is replaced as a whole, not topped up. Repeats count towards
    // the length.
    return ids.size() < initial.size() ? initial : ids;
}

// The cloud form has no `IsCurrent`, so the decks come back without a current one and
// `CheckAllTypeCurrentCardGroups` picks the first.
CardGroupPtr CloudDeck(const BoxedMap& data, int index) {
    return std::make_shared<CardGroupData>(TextOr(data, DeckKey(index, "UID"), CardGroupData::GetNewID()),
                                           TextOr(data, DeckKey(index, "Name"), DefaultDeckName()),
                                           CloudDeckIds(data, DeckKey(index, "Cards"), InitialCards()),
                                           CloudDeckIds(data, DeckKey(index, "Items"), InitialItems()));
}

}  // namespace

void PlayerData::LoadFromDB() {
    if (IsTemp) return;
    const int deckCount = StoredRecordCount(kPage, "CardGroupCount");
    NickName = PagedDataBase::GetString(kPage, "NickName");
    // Remembered because `NickName` is filled on the next line, while the save has to wait for the
    // end.
    const bool nameless = NickName.empty();
    if (nameless) NickName = MakeRandomName();
    Diamond = PagedDataBase::GetInt(kPage, "Diamond", GlobalConsts::RawData().InitDiamonds);
    Gold = PagedDataBase::GetInt(kPage, "Gold", GlobalConsts::RawData().InitGolds);
    UnlockedGameItems = PagedDataBase::GetObject<IdSet>(kPage, "UnlockedGameItems");
    GameCardLevelMap = PagedDataBase::GetObject<IdMap>(kPage, "GameCardLevelMap");
    GrantInitialCollectionIfEmpty();

    CardGroupList.clear();
    for (int i = 0; i < deckCount; ++i) CardGroupList.push_back(StoredDeck(i));
    // `AddCardGroup` saves the whole page, so this must come after the other fields are loaded.
    if (deckCount <= 0) AddDefaultCardGroup();
    CheckAllTypeCurrentCardGroups();
    // Without this save a nameless player could get another random name at the next load. Saving
    // before the decks are read would overwrite them with the old list.
    if (nameless) SaveToDB();
}

void PlayerData::SaveToDB() const {
    if (IsTemp) return;
    PagedDataBase::SetString(kPage, "NickName", NickName);
    PagedDataBase::SetInt(kPage, "Diamond", Diamond);
    PagedDataBase::SetInt(kPage, "Gold", Gold);
    PagedDataBase::SetObject(kPage, "UnlockedGameItems", UnlockedGameItems);
    PagedDataBase::SetObject(kPage, "GameCardLevelMap", GameCardLevelMap);

    // The old count must be read before it is replaced below. Going from 3 decks to 1, this clears
    // the listed fields of decks 1 and 2, which the loop that writes would not reach.
    const int oldCount = PagedDataBase::GetInt(kPage, "CardGroupCount");
    for (int i = 0; i < oldCount; ++i) {
        for (const char* field : {"UID", "Name", "Type", "Cards", "Items"})
            PagedDataBase::DeleteKey(kPage, DeckKey(i, field));
    }
    PagedDataBase::SetInt(kPage, "CardGroupCount", Count(CardGroupList));
    for (int i = 0; i < Count(CardGroupList); ++i) {
        const CardGroupData& deck = *CardGroupList[i];
        PagedDataBase::SetString(kPage, DeckKey(i, "UID"), deck.UID);
        PagedDataBase::SetString(kPage, DeckKey(i, "Name"), deck.Name);
        PagedDataBase::SetObject(kPage, DeckKey(i, "Cards"), deck.Cards);
        PagedDataBase::SetObject(kPage, DeckKey(i, "Items"), deck.Items);
        PagedDataBase::SetBool(kPage, DeckKey(i, "IsCurrent"), deck.IsCurrent);
    }
    StampLastSaveTime();
}

void PlayerData::SaveToCloudData(BoxedMap& data) const {
    data["NickName"] = NickName;
    data["Diamond"] = Diamond;
    data["Gold"] = Gold;
    data["UnlockedGameItems"] = IdsText(UnlockedGameItems);
    data["GameCardLevelMap"] = LevelsText(GameCardLevelMap);
    data["CardGroupCount"] = Count(CardGroupList);
    for (int i = 0; i < Count(CardGroupList); ++i) {
        const CardGroupData& deck = *CardGroupList[i];
        data[DeckKey(i, "UID")] = deck.UID;
        data[DeckKey(i, "Name")] = deck.Name;
        data[DeckKey(i, "Cards")] = IdsText(deck.Cards);
        data[DeckKey(i, "Items")] = IdsText(deck.Items);
    }
    // `RestoreFromCloudData` does not read this number; it follows from `GameCardLevelMap`.
    data["UnlockedCardCount"] = UnlockedCardCount();
}

void PlayerData::RestoreFromCloudData(const BoxedMap& data) {
    // What the dictionary lacks keeps its present value, here and for the currencies.
    NickName = TextOr(data, "NickName", NickName);
    if (const Boxed* const diamond = data.Find("Diamond")) Diamond = ConvertToInt(*diamond);
    if (const Boxed* const gold = data.Find("Gold")) Gold = ConvertToInt(*gold);
    // An empty text counts as missing, so it does not wipe the collection; the same goes for the
    // cards.
    if (const auto* const items = FilledText(data, "UnlockedGameItems")) UnlockedGameItems = IdSet(ParseIds(*items));
    if (const auto* const cards = FilledText(data, "GameCardLevelMap")) GameCardLevelMap = ParseLevels(*cards);
    GrantInitialCollectionIfEmpty();

    // Emptied and refilled with new objects: a backup of the profile shares the old decks, and
    // editing those would spoil it.
    CardGroupList.clear();
    const int deckCount = CloudRecordCount(data, "CardGroupCount");
    for (int i = 0; i < deckCount; ++i) CardGroupList.push_back(CloudDeck(data, i));
    if (deckCount <= 0) AddDefaultCardGroup();
    CheckAllTypeCurrentCardGroups();
}

void PlayerData::GrantInitialCollectionIfEmpty() {
    // Items and cards are judged apart, so a player with items but no cards still gets the initial
    // cards, at level 1.
    if (UnlockedGameItems.empty()) UnlockedGameItems = IdSet(InitialItems());
    if (!GameCardLevelMap.empty()) return;
    for (const std::uint32_t id : InitialCards()) GameCardLevelMap[id] = 1;
}

void PlayerData::AddDefaultCardGroup() {
    AddCardGroup(
        std::make_shared<CardGroupData>(CardGroupData::GetNewID(), DefaultDeckName(), InitialCards(), InitialItems()));
}

}  // namespace wm
