#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/helpers/boxed.h"

/// What the parts of the profile have in common.
namespace wm {

/// Notes the present moment in the plain preference "LastSaveTime", which the account dialogs show.
void StampLastSaveTime();

/// The number of records that a cloud dictionary says it holds under `key`; 0 when it says nothing. More than it has
/// entries is an Error, so that a damaged copy cannot keep the game counting.
int CloudRecordCount(const BoxedMap& data, std::string_view key);

/// The sum, held within what an `int` can be.
int SaturatedSum(int value, std::int64_t change);

}  // namespace wm
