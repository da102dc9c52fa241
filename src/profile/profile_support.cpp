/*
 * Helpers that the profile's loading and saving share. Both count checks compare a stored number
 * with the entries really there, but a cloud copy that claims too many throws, while a save page
 * is marked damaged and counts as 0.
 */
#include "profile/profile_support.h"

#include <algorithm>
#include <climits>

#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "foundation/helpers/binary_date.h"
#include "foundation/save/page_store.h"
#include "foundation/save/paged_data_base.h"

namespace wm {

void StampLastSaveTime() {
    Preferences::SetString("LastSaveTime", ToText(BinaryDate::Now()));
}

int CloudRecordCount(const BoxedMap& data, std::string_view key) {
    const Boxed* const entry = data.Find(key);
    const int count = entry ? ConvertToInt(*entry) : 0;
    if (count > Count(data)) throw Error(Concat(key, " is ", count, ", but there are only ", data.size(), " entries"));
    return count;
}

int StoredRecordCount(std::string_view page, std::string_view key) {
    const int count = PagedDataBase::GetInt(page, key);
    const DataPage* const held = PagedDataBase::IsReady() ? PagedDataBase::Store()->FindPage(page) : nullptr;
    const int entries = held ? Count(held->All()) : 0;
    // With no page held, entries is 0, so only a count of 0 or less passes.
    if (count <= entries) return count;
    PagedDataBase::MarkPageDamaged(page, Concat(key, " is ", count, ", but the page holds only ", entries, " entries"));
    return 0;
}

int SaturatedSum(int value, std::int64_t change) {
    // The sum is made in 64 bits, so INT_MAX plus 1 is exact before it is clamped back to INT_MAX.
    return static_cast<int>(std::clamp<std::int64_t>(value + change, INT_MIN, INT_MAX));
}

}  // namespace wm
