#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/save/data_page.h"

namespace wm {

class PageStore;

/// The player's saves: named pages of values, each kept in one encrypted file. A change reaches the disk within five
/// seconds, off the main thread, and destroying the component writes everything. Without an instance the operations
/// log an error, change nothing and give the default. Main thread only.
class PagedDataBase : public Component {
public:
    using Component::GetObject;
    using Page = std::string_view;
    using Key = std::string_view;

    PagedDataBase();
    ~PagedDataBase() override;

    static void SetInt(Page page, Key key, std::int32_t value) { Set(page, key, value); }
    static void SetUInt(Page page, Key key, std::uint32_t value) { Set(page, key, value); }
    static void SetShort(Page page, Key key, std::int16_t value) { Set(page, key, value); }
    static void SetUShort(Page page, Key key, std::uint16_t value) { Set(page, key, value); }
    static void SetLong(Page page, Key key, std::int64_t value) { Set(page, key, value); }
    static void SetFloat(Page page, Key key, float value) { Set(page, key, value); }
    static void SetString(Page page, Key key, std::string value) { Set(page, key, std::move(value)); }
    static void SetBool(Page page, Key key, bool value) { Set(page, key, value); }
    template <PageObject T>
    static void SetObject(Page page, Key key, T object) {
        Set(page, key, std::move(object));
    }
    template <PageObject T>
    static void SetObject(Page page, Key key, const T* object) {
        object ? Set(page, key, *object) : ReportNullObject();
    }

    static std::int32_t GetInt(Page page, Key key, std::int32_t fallback = 0) { return Get(page, key, fallback); }
    static std::uint32_t GetUInt(Page page, Key key, std::uint32_t fallback = 0) { return Get(page, key, fallback); }
    static std::int16_t GetShort(Page page, Key key, std::int16_t fallback = 0) { return Get(page, key, fallback); }
    static std::uint16_t GetUShort(Page page, Key key, std::uint16_t fallback = 0) { return Get(page, key, fallback); }
    static std::int64_t GetLong(Page page, Key key, std::int64_t fallback = 0) { return Get(page, key, fallback); }
    static float GetFloat(Page page, Key key, float fallback = 0) { return Get(page, key, fallback); }
    static std::string GetString(Page page, Key key, const std::string& fallback = "") {
        return Get(page, key, fallback);
    }
    static bool GetBool(Page page, Key key, bool fallback = false) { return Get(page, key, fallback); }
    template <PageObject T>
    static T GetObject(Page page, Key key, T fallback = {}) {
        return Get(page, key, std::move(fallback));
    }

    /// Whether there is an instance.
    static bool IsReady() { return mInstance; }
    /// The instance's store; logs when there is none.
    static PageStore* Store();

    static bool HasKey(Page page, Key key);
    static void DeleteKey(Page page, Key key);
    static void DeleteAllKeysWithPrefix(Page page, std::string_view prefix);
    static void DeletePage(Page page);
    static void DeleteAllPages();
    /// Writes the page now.
    static void Flush(Page page);
    /// Keeps the page out of the timed writes while a change that takes several frames is half done.
    static void HoldPage(Page page, bool held);
    static void LoadAllPages(const OnDataVersionMismatchHandler& handler = {});

    /// The pages whose files could not be read or trusted this run; their files stay as they are.
    static std::vector<std::string> DamagedPages();
    /// For the profile, when a page decoded but holds what cannot be (a count beyond its entries, say).
    static void MarkPageDamaged(Page page, std::string_view why);
    /// Whether writes have failed for several batches in a row (a full or read-only disk), so nothing is being saved.
    static bool IsSavingFailing();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static DataPage* Open(Page page);
    static void Set(Page page, Key key, PageValue value);
    static void ReportNullObject();

    template <class T>
    static T Get(Page page, Key key, T fallback) {
        const DataPage* opened = Open(page);
        return opened ? opened->Get(key, std::move(fallback)) : fallback;
    }

    static inline Handle<PagedDataBase> mInstance;
    std::unique_ptr<PageStore> mStore;
};

}  // namespace wm
