/*
 * Stores typed fields in one page of PagedDataBase, under keys made of the record's prefix
 * followed by the field's name. Write and Read choose the storage call by the same type tests, so
 * a value is read back the way it was written. Writer and Reader wrap them as visitors for a
 * shared list of fields.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/save/paged_data_base.h"

namespace wm {

/// The keys of a save page that begin with one prefix. Enumerations are stored as their numbers.
class SavedRecord {
public:
    SavedRecord(std::string_view page, std::string prefix) : mPage(page), mPrefix(std::move(prefix)) {}

    template <class T>
    void Write(std::string_view name, const T& value) const {
        // This chain and the one in Read must stay in step, or a value would be looked up as
        // another type than it was stored as.
        if constexpr (std::is_same_v<T, bool>) {
            PagedDataBase::SetBool(mPage, Key(name), value);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            PagedDataBase::SetUInt(mPage, Key(name), value);
        } else if constexpr (PageObject<T>) {
            PagedDataBase::SetObject(mPage, Key(name), value);
        } else {
            PagedDataBase::SetInt(mPage, Key(name), static_cast<int>(value));
        }
    }

    template <class T>
    T Read(std::string_view name, T fallback = {}) const {
        if constexpr (std::is_same_v<T, bool>) {
            return PagedDataBase::GetBool(mPage, Key(name), fallback);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            return PagedDataBase::GetUInt(mPage, Key(name), fallback);
        } else if constexpr (PageObject<T>) {
            return PagedDataBase::GetObject(mPage, Key(name), std::move(fallback));
        } else {
            return static_cast<T>(PagedDataBase::GetInt(mPage, Key(name), static_cast<int>(fallback)));
        }
    }

    /// Visitors for a list of fields that is written once and serves both ways. An absent key leaves its field alone.
    auto Writer() const {
        // The visitor holds a pointer to this record and must not outlive it.
        return [this](std::string_view name, const auto& field) { Write(name, field); };
    }
    auto Reader() const {
        // The field's present value is the fallback: a count of 10 stays 10 when its key is
        // absent.
        return [this](std::string_view name, auto& field) { field = Read(name, field); };
    }

    bool Has(std::string_view name) const { return PagedDataBase::HasKey(mPage, Key(name)); }
    void Delete(std::string_view name) const { PagedDataBase::DeleteKey(mPage, Key(name)); }
    void DeleteAllStartingWith(std::string_view name) const {
        // Matches by beginning, so the name "Card" also removes "CardList".
        PagedDataBase::DeleteAllKeysWithPrefix(mPage, Key(name));
    }

private:
    std::string Key(std::string_view name) const {
        std::string key;
        key.reserve(mPrefix.size() + name.size());
        // append returns a reference, so without the move the finished key would be copied.
        return std::move(key.append(mPrefix).append(name));
    }

    // Only a view: the page's characters must outlive the record.
    std::string_view mPage;
    std::string mPrefix;
};

}  // namespace wm
