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

/// The number of records that a save page says it holds under `key`; 0 when it says nothing. More than the page has
/// entries cannot have been saved: the page is then taken as damaged (forgotten for the run, its file kept as it is),
/// and the part that reads it plays from its defaults, as when the file could not be read. Ask before reading the rest
/// of the page, so that nothing is taken from a damaged one.
int StoredRecordCount(std::string_view page, std::string_view key);

/// The sum, held within what an `int` can be.
int SaturatedSum(int value, std::int64_t change);

}  // namespace wm
