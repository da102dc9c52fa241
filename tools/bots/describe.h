#pragma once

#include <string>
#include <vector>

#include "rules/results.h"

/// The rules' state and operations as text, complete enough that equal texts mean equal things. For signatures, for
/// comparing before and after, and for the expectations of tests.
namespace wm {

/// "#7 101 L2+1 4/5 def=1 buff=3": id, row, level and experience, attack and health, and whatever else is set.
std::string Describe(const GameCard& card);
/// "#9 201 frozen"
std::string Describe(const GameItem& item);
/// The slots between " | ", with "-" for an empty one.
std::string Describe(const CardList& slots);
std::string Describe(const ItemList& slots);
/// The team, the offers and every counter. Empty slots at the end of a row of offers are left out.
std::string Describe(const Shop& shop);

/// "调整生命值 2.0 -3 reason=1.1 triggertimes=0": type, team and slot, `id=` and value where set, then the extras.
std::string Describe(const BattleOperation& operation);
/// "冻结卡牌 Shop.1 freeze=True"
std::string Describe(const ShopOperation& operation);

template <class Operation>
std::vector<std::string> Describe(const OperationLog<Operation>& log) {
    std::vector<std::string> lines;
    for (const auto& operation : log.ToArray()) lines.push_back(Describe(*operation));
    return lines;
}

}  // namespace wm
