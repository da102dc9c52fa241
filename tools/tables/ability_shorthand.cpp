/*
 * Turns one level of an ability into the fields of a row and a description in every language. The
 * constructor sorts the entries into fields, whose texts may hold blanks, and values that fill
 * them. WriteInto then fills the fields through RuleValue and the description through Describe,
 * Say and TextValue. Both paths note the names they use, and WriteInto checks the values under
 * `With` against these notes at the end.
 */
#include "tools/tables/ability_shorthand.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/enums.h"
#include "tools/tables/phrase.h"
#include "tools/tables/row_editing.h"

namespace wm {
namespace {

/// The table in which a value of that name is a key; null for an ordinary value.
const char* TableNamedBy(std::string_view value) {
    return value == "pet" ? "Card" : value == "buff" ? "Buff" : value == "food" ? "Item" : nullptr;
}

}  // namespace

AbilityShorthand::AbilityShorthand(TableSource& source, const DataNode& vocabulary, const DataNode& ability, int level)
    : mSource(source), mAbility(ability), mLevel(level) {
    mValues["count"].text = mValues["times"].text = "1";
    mValues["level"].text = ToText(level);
    // Entries are adopted in the order in which they stand, and a later one replaces an earlier
    // one of the same name. A `With` that follows `When` and `To` thus overrides what the
    // vocabulary gave.
    for (const DataNode& entry : ability.Entries()) {
        if (entry.key == "When" || entry.key == "To") {
            const DataNode* const word = Required(vocabulary, entry.key).Find(entry.Text());
            if (!word) entry.Fail(Concat("the vocabulary has no '", entry.text, "' under ", entry.key));
            for (const DataNode& meaning : word->Entries()) Adopt(meaning);
        } else if (entry.key == "With") {
            for (const DataNode& value : entry.Entries()) Adopt(value);
        } else if (entry.key != "Says") {
            Adopt(entry);
        }
    }
}

/// A capital makes it a field of the row. Anything else is a value, or a list of one for each level.
void AbilityShorthand::Adopt(const DataNode& entry) {
    if (entry.key != ToLower(entry.key)) {
        mFields[entry.key == "Do" ? "EffectString" : entry.key] = entry.Text();
    } else if (!entry.IsList()) {
        mValues[entry.key] = entry;
    } else if (mLevel <= Count(entry.items)) {
        // Level 2 takes items[1]; a list may be longer than the level needs.
        mValues[entry.key] = entry.items[mLevel - 1];
    } else {
        entry.Fail(Concat("'", entry.key, "' has no value for level ", mLevel));
    }
}

void AbilityShorthand::WriteInto(DataNode& row, const std::string& descriptionName, bool isSkill) {
    // try_emplace keeps what the vocabulary or the ability has already set.
    mFields.try_emplace("TargetCount", "{count}");
    mFields.try_emplace("DuationType", EnumName(EEffectDuationType::Forever));
    mFields.try_emplace("DuationValue", "1");
    if (isSkill) mFields.try_emplace("EffectPerformTimes", "{times}");
    for (const auto& [field, value] : mFields) {
        SetField(row, field, Phrase::Fill(value, [&](const std::string& name) { return RuleValue(name); }));
    }
    AddText(mSource, descriptionName, mAbility, [&](int language) { return Describe(language); });
    SetField(row, "Description", descriptionName);

    const DataNode* const given = mAbility.Find("With");
    if (!given) return;
    // Only the values under `With` must be used by both; the defaults and those of the vocabulary
    // may go unused. It is enough that one language tells of a value, as the set gathers the names
    // from all of them.
    for (const DataNode& value : given->Entries()) {
        if (!mUsedByRule.contains(value.key)) value.Fail("the rule does not use '" + value.key + "'");
        if (!mUsedByText.contains(value.key)) value.Fail("the description does not tell of '" + value.key + "'");
    }
}

const DataNode& AbilityShorthand::Value(const std::string& name) const {
    const auto found = mValues.find(name);
    if (found == mValues.end()) mAbility.Fail("the ability has no value '" + name + "'");
    return found->second;
}

// A key becomes the ID of its row and a percentage becomes a fraction: `25%` gives 25 / 100 =
// 0.25, while the description keeps `25%`.
std::string AbilityShorthand::RuleValue(const std::string& name) {
    mUsedByRule.insert(name);
    const DataNode& value = Value(name);
    if (const char* table = TableNamedBy(name)) return Required(RowByKey(mSource, table, value), "ID").Text();
    if (!value.text.ends_with('%')) return value.Text();
    const auto percent = ParseNumber<double>(value.text.substr(0, value.text.size() - 1));
    if (!percent) value.Fail("'" + value.text + "' is not a percentage");
    return ToText(*percent / 100);
}

std::string AbilityShorthand::Describe(int language) {
    std::string does;
    for (const DataNode& says : Required(mAbility, "Says").OneOrMany()) {
        const std::string sentence = Say("says_" + says.Text(), language);
        // A full-width stop brings its own space.
        if (!does.empty() && !sentence.empty() && !does.ends_with("。")) does += ' ';
        does += sentence;
    }
    const DataNode* const when = mAbility.Find("When");
    // The lookup adds an empty TriggerType where there is none, so this must run after WriteInto
    // has written the fields to the row.
    if (!when || mFields["TriggerType"] == EnumName(ETriggerType::Buff被装载时)) return does;
    return Phrase::Fill(TextIn(mSource, language, "ability", mAbility), [&](const std::string& name) {
        return name == "does" ? does : Say("when_" + when->text, language);
    });
}

// Blanks inside the phrase go to TextValue, which comes back here for `who`. The text put in is
// not searched for blanks again.
std::string AbilityShorthand::Say(const std::string& phrase, int language) {
    return Phrase::Fill(TextIn(mSource, language, phrase, mAbility),
                        [&](const std::string& name) { return TextValue(name, language); });
}

std::string AbilityShorthand::TextValue(const std::string& name, int language) {
    if (name == "who") return Say("to_" + Required(mAbility, "To").Text(), language);
    if (name == "stats") return Stats(language);
    // This marks `atk` and `hp` as used, not `size`.
    if (name == "size") return TextValue("atk", language) + "/" + TextValue("hp", language);
    mUsedByText.insert(name);
    const DataNode& value = Value(name);
    const char* const table = TableNamedBy(name);
    if (!table) return value.Text();
    // The row must have its Name by now and still have its Key, which ExpandShorthand sees to by
    // the order of its passes.
    return TextIn(mSource, language, Required(RowByKey(mSource, table, value), "Name").Text(), value);
}

/// The gains, each with the inline icon of its name.
std::string AbilityShorthand::Stats(int language) {
    std::vector<std::string> gains;
    for (const char* stat : {"atk", "hp", "exp", "coin"}) {
        if (mValues.contains(stat))
            gains.push_back(Concat("+", TextValue(stat, language), "<sprite name=\"", stat, "\">"));
    }
    return Join(gains, " ");
}

}  // namespace wm
