#pragma once

#include <map>
#include <set>
#include <string>

#include "tools/tables/table_source.h"

namespace wm {

/// One level of an `Ability` entry (docs/tables.md). It writes the rule and its description from the same values, and
/// refuses a value that only one of the two uses.
class AbilityShorthand {
public:
    AbilityShorthand(TableSource& source, const DataNode& vocabulary, const DataNode& ability, int level);

    /// Gives a skill, buff or food row its rule, and adds its description under that name.
    void WriteInto(DataNode& row, const std::string& descriptionName, bool isSkill);

private:
    void Adopt(const DataNode& entry);
    const DataNode& Value(const std::string& name) const;
    std::string RuleValue(const std::string& name);

    std::string Describe(int language);
    std::string Say(const std::string& phrase, int language);
    std::string TextValue(const std::string& name, int language);
    std::string Stats(int language);

    TableSource& mSource;
    const DataNode& mAbility;
    const int mLevel;
    std::map<std::string, DataNode> mValues;
    std::map<std::string, std::string> mFields;  ///< Their blanks still unfilled.
    std::set<std::string> mUsedByRule;
    std::set<std::string> mUsedByText;
};

}  // namespace wm
