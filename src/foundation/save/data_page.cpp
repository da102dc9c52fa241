#include "foundation/save/data_page.h"

#include <array>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace wm {

void DataPage::Set(Key key, PageValue value) {
    mDataDic.insert_or_assign(std::string(key), std::move(value));
    mIsDirty = true;
}

void DataPage::DeleteKey(Key key) {
    if (mDataDic.erase(std::string(key)) > 0) mIsDirty = true;
}

bool DataPage::DeleteKeysWithPrefix(std::string_view prefix) {
    const auto first = mDataDic.lower_bound(prefix);
    auto last = first;
    while (last != mDataDic.end() && last->first.starts_with(prefix)) ++last;
    if (first == last) return false;
    mDataDic.erase(first, last);
    mIsDirty = true;
    return true;
}

std::vector<std::string> DataPage::GetAllKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : mDataDic) keys.push_back(key);
    return keys;
}

void DataPage::ReportMismatch(Key key, const PageValue& wanted, const PageValue& stored) {
    constexpr std::array kKinds = {"int32", "uint32", "int16", "uint16", "int64",   "float",
                                   "text",  "bool",   "IdSet", "IdMap",  "BoxedMap"};
    static_assert(kKinds.size() == std::variant_size_v<PageValue>);
    Log::Error(
        Concat("类型转换失败：键=", key, "，目标类型=", kKinds[wanted.index()], "，实际类型=", kKinds[stored.index()]));
}

}  // namespace wm
