/*
 * Stores one scalar in a variant and hands it back only as the exact type it was stored as. The
 * index of the held alternative doubles as the type tag, and each typed getter runs through one
 * template that compares types and throws on a mismatch instead of converting.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "engine/base/error.h"

namespace wm {

/// A scalar that an operation carries. It remembers its exact type, and reading it as another is an Error.
class Value {
public:
    // Pairs up by position with the alternatives of Raw, because ValueType() casts the variant's
    // index straight to this enum. A new type must go at the same place in both lists.
    enum class EValueType { Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double, String, Bool };

    /// In the order of EValueType.
    using Raw = std::variant<uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
                             std::string, bool>;

    explicit Value(Raw value) : mRawValue(std::move(value)) {}

    EValueType ValueType() const { return static_cast<EValueType>(mRawValue.index()); }
    const Raw& RawValue() const { return mRawValue; }

    uint8_t Byte() const { return As<uint8_t>(); }
    int16_t Int16() const { return As<int16_t>(); }
    uint16_t UInt16() const { return As<uint16_t>(); }
    int32_t Int32() const { return As<int32_t>(); }
    uint32_t UInt32() const { return As<uint32_t>(); }
    int64_t Int64() const { return As<int64_t>(); }
    uint64_t UInt64() const { return As<uint64_t>(); }
    float Single() const { return As<float>(); }
    double Double() const { return As<double>(); }
    const std::string& String() const { return As<std::string>(); }
    bool Bool() const { return As<bool>(); }

private:
    // Returns a reference into the variant, so what String() returns must not outlive this Value.
    template <class T>
    const T& As() const {
        // Nothing is widened: a Value that holds the int32_t 5 throws on Int64() just as it does
        // on String().
        if (const T* value = std::get_if<T>(&mRawValue)) return *value;
        throw Error("Invalid cast: the value is of another type");
    }

    Raw mRawValue;
};

}  // namespace wm
