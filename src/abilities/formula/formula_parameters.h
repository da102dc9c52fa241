#pragma once

#include <map>

#include "abilities/formula/formula_value.h"

namespace wm {

/// What stands between a command's brackets, by key: texts and nested statements, as yet without types.
class FormulaParameters {
public:
    /// An Error when the key is already there.
    void Add(const std::string& key, FormulaValue value);
    /// Empty when the key is absent.
    const FormulaValue& operator[](std::string_view key) const;

    /// Stores the parameter as a T (int, uint32_t, float, bool or std::string), or as the statement that it is. An
    /// absent key, and a text that is no T, leave the field alone.
    template <class T>
    void Read(std::string_view key, FormulaValue& field) const {
        if ((*this)[key].Statement()) field = (*this)[key];
        if (auto value = Plain<T>(key)) field = FormulaValue(std::move(*value));
    }

    /// The parameter when it is a text that reads as a T.
    template <class T>
    std::optional<T> Plain(std::string_view key) const;

private:
    std::map<std::string, FormulaValue, std::less<>> mValues;
};

}  // namespace wm
