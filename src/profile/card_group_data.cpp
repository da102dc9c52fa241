/*
 * Checks and stores the contents of a deck and makes the IDs of new decks. The constructor goes
 * through the same two setters as later edits, so one pair of size limits holds for both.
 */
#include "profile/card_group_data.h"

#include "engine/base/ciphers.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/data/global_consts.h"

namespace wm {
namespace {

bool Assign(IdSet& set, const std::vector<std::uint32_t>& ids, int minPerStage, int maxPerStage,
            std::string_view failure) {
    // The limits are per stage: with a minimum of 4 and 3 stages, 11 ids are refused and 12 pass.
    // A refusal leaves the set as it was.
    if (Count(ids) < minPerStage * GlobalConsts::MaxStage()) {
        Log::Error(Concat(failure, " is less than min count"));
        return false;
    }
    if (Count(ids) > maxPerStage * GlobalConsts::MaxStage()) {
        Log::Error(Concat(failure, " is greater than max count"));
        return false;
    }
    set = IdSet(ids);
    return true;
}

}  // namespace

CardGroupData::CardGroupData(std::string uid, std::string name, const std::vector<std::uint32_t>& cards,
                             const std::vector<std::uint32_t>& items)
    : UID(std::move(uid)), Name(std::move(name)) {
    SetCards(cards);
    SetItems(items);
}

std::string CardGroupData::GetNewID() {
    std::string bytes = Ciphers::SecureRandomBytes(16);
    // The version and variant bits of a random UUID.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, so 0xFF turns into 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string id = Ciphers::ToHex(bytes);
    // Each position already counts the dashes put in before it, so the order matters. 32 digits
    // become groups of 8-4-4-4-12.
    for (const int position : {8, 13, 18, 23}) id.insert(position, "-");
    return id;
}

bool CardGroupData::SetCards(const std::vector<std::uint32_t>& cards) {
    return Assign(Cards, cards, GlobalConsts::MinCardCountPerStage(), GlobalConsts::MaxCardCountPerStage(),
                  "SetCards failed, card count");
}

bool CardGroupData::SetItems(const std::vector<std::uint32_t>& items) {
    return Assign(Items, items, GlobalConsts::MinItemCountPerStage(), GlobalConsts::MaxItemCountPerStage(),
                  "SetItems failed, item count");
}

}  // namespace wm
