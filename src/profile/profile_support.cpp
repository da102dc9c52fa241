#include "profile/profile_support.h"

#include <algorithm>
#include <climits>

#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "foundation/helpers/binary_date.h"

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

int SaturatedSum(int value, std::int64_t change) {
    return static_cast<int>(std::clamp<std::int64_t>(value + change, INT_MIN, INT_MAX));
}

}  // namespace wm
