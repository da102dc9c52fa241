#pragma once

#include <type_traits>
#include <utility>

namespace wm {

/// One entry of a KeyedValues.
template <class T>
struct Keyed {
    T value{};
    bool present = false;
};

/// A bag of named values whose names are all known: they are the members of `Keys`, and `&Keys::name` is the key.
/// So a key costs nothing to look up, and the compiler checks its spelling and its type. What is absent reads as
/// 0, false or null.
template <class Keys>
class KeyedValues {
public:
    template <class T>
    void Set(Keyed<T> Keys::*key, std::type_identity_t<T> value) {
        mEntries.*key = {std::move(value), true};
    }
    template <class T>
    const T& Get(Keyed<T> Keys::*key) const {
        return (mEntries.*key).value;
    }
    template <class T>
    bool Has(Keyed<T> Keys::*key) const {
        return (mEntries.*key).present;
    }
    template <class T>
    void Remove(Keyed<T> Keys::*key) {
        mEntries.*key = {};
    }

private:
    Keys mEntries;
};

}  // namespace wm
