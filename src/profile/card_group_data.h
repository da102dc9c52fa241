#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/helpers/id_set.h"

namespace wm {

/// One deck: the cards and food items that a game's shop draws from.
class CardGroupData {
public:
    explicit CardGroupData(std::string uid) : UID(std::move(uid)) {}
    /// A list that `SetCards` or `SetItems` refuses leaves its set empty.
    CardGroupData(std::string uid, std::string name, const std::vector<std::uint32_t>& cards,
                  const std::vector<std::uint32_t>& items);

    /// A random UUID.
    static std::string GetNewID();

    /// Both log and refuse a list that is shorter or longer than a deck may be, repeats counted.
    bool SetCards(const std::vector<std::uint32_t>& cards);
    bool SetItems(const std::vector<std::uint32_t>& items);

    std::string UID;
    std::string Name;
    IdSet Cards;
    IdSet Items;
    bool IsCurrent = false;  ///< The deck that a new game uses.
};

using CardGroupPtr = std::shared_ptr<CardGroupData>;

}  // namespace wm
