#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace wm {

class StatementBase;
using StatementPtr = std::shared_ptr<const StatementBase>;

/// One parameter of a statement: nothing, a number, a flag, a text or a nested statement. Each getter gives the
/// value only when it is of exactly that kind.
class FormulaValue {
public:
    using Raw = std::variant<std::monostate, int, uint32_t, float, bool, std::string, StatementPtr>;

    FormulaValue() = default;
    explicit FormulaValue(Raw value) : mValue(std::move(value)) {}

    bool IsEmpty() const { return mValue.index() == 0; }
    std::optional<int> Int() const { return Scalar<int>(); }
    std::optional<uint32_t> UInt() const { return Scalar<uint32_t>(); }
    std::optional<float> Float() const { return Scalar<float>(); }
    std::optional<bool> Bool() const { return Scalar<bool>(); }
    const std::string* Text() const { return std::get_if<std::string>(&mValue); }
    const StatementBase* Statement() const {
        const auto* statement = std::get_if<StatementPtr>(&mValue);
        return statement ? statement->get() : nullptr;
    }

    /// The whole number; for any other kind an Error of `message` and the kind's name.
    int RequireInt(std::string_view message) const;
    [[noreturn]] void ThrowWrongKind(std::string_view message) const;

private:
    template <class T>
    std::optional<T> Scalar() const {
        const T* value = std::get_if<T>(&mValue);
        return value ? std::optional(*value) : std::nullopt;
    }

    Raw mValue;
};

}  // namespace wm
