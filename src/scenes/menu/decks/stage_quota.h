#pragma once

#include "profile/card_group_data.h"

namespace wm {

/// How many cards, or foods, of one stage a deck holds, against how many it must and may.
struct StageQuota {
    static StageQuota OfCards(const CardGroupData& deck, int stage);
    static StageQuota OfItems(const CardGroupData& deck, int stage);

    int count = 0;
    int min = 0;
    int max = 0;
};

/// Whether the deck has the least number of both cards and foods of the stage.
bool HasEnough(const CardGroupData& deck, int stage);
/// The same for every stage: only such a deck can be saved.
bool IsComplete(const CardGroupData& deck);

}  // namespace wm
