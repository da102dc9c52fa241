#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/helpers/boxed.h"
#include "foundation/helpers/id_set.h"

namespace wm {

/// What a page can hold. Page files store the position in this list, so new kinds go at its end.
using PageValue = std::variant<std::int32_t, std::uint32_t, std::int16_t, std::uint16_t, std::int64_t, float,
                               std::string, bool, IdSet, IdMap, BoxedMap>;

/// The collections that can be saved. The compiler refuses any other object.
template <class T>
concept PageObject = std::same_as<T, IdSet> || std::same_as<T, IdMap> || std::same_as<T, BoxedMap>;

/// One named save page: values by key, each of which remembers its exact kind. Kinds never convert: a value read as
/// another kind gives the default. Objects are copied in and out.
class DataPage {
public:
    using Key = std::string_view;
    using Entries = std::map<std::string, PageValue, std::less<>>;

    explicit DataPage(std::string name) : Name(std::move(name)) {}

    void Set(Key key, PageValue value);
    void SetInt(Key key, std::int32_t value) { Set(key, value); }
    void SetUInt(Key key, std::uint32_t value) { Set(key, value); }
    void SetShort(Key key, std::int16_t value) { Set(key, value); }
    void SetUShort(Key key, std::uint16_t value) { Set(key, value); }
    void SetLong(Key key, std::int64_t value) { Set(key, value); }
    void SetFloat(Key key, float value) { Set(key, value); }
    void SetString(Key key, std::string value) { Set(key, std::move(value)); }
    void SetBool(Key key, bool value) { Set(key, value); }
    template <PageObject T>
    void SetObject(Key key, T object) {
        Set(key, std::move(object));
    }

    /// The value when it is of the fallback's kind. Asking for an object where another kind is stored logs an error.
    template <class T>
    T Get(Key key, T fallback) const {
        const auto found = mDataDic.find(key);
        if (found == mDataDic.end()) return fallback;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        if constexpr (PageObject<T>) ReportMismatch(key, fallback, found->second);
        return fallback;
    }
    std::int32_t GetInt(Key key, std::int32_t fallback = 0) const { return Get(key, fallback); }
    std::uint32_t GetUInt(Key key, std::uint32_t fallback = 0) const { return Get(key, fallback); }
    std::int16_t GetShort(Key key, std::int16_t fallback = 0) const { return Get(key, fallback); }
    std::uint16_t GetUShort(Key key, std::uint16_t fallback = 0) const { return Get(key, fallback); }
    std::int64_t GetLong(Key key, std::int64_t fallback = 0) const { return Get(key, fallback); }
    float GetFloat(Key key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(Key key, std::string fallback = "") const { return Get(key, std::move(fallback)); }
    bool GetBool(Key key, bool fallback = false) const { return Get(key, fallback); }
    template <PageObject T>
    T GetObject(Key key, T fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    bool HasKey(Key key) const { return mDataDic.contains(key); }
    void DeleteKey(Key key);
    /// Says whether any key went.
    bool DeleteKeysWithPrefix(std::string_view prefix);
    std::vector<std::string> GetAllKeys() const;
    const Entries& All() const { return mDataDic; }

    bool IsDirty() const { return mIsDirty; }
    void ResetDirty() { mIsDirty = false; }

    std::string Name;

private:
    static void ReportMismatch(Key key, const PageValue& wanted, const PageValue& stored);

    Entries mDataDic;
    bool mIsDirty = false;
};

/// Told of a page whose file has another data version than the store's. The page stays loaded.
using OnDataVersionMismatchHandler =
    std::function<void(const std::string& pageName, int fileVersion, int expectedVersion, DataPage& page)>;

}  // namespace wm
