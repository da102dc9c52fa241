// The words of a tip, which the menu's card dialog shows too.

#include "engine/base/format.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/helpers/h.h"
#include "foundation/text/string_mgr.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "scenes/game/views/ui_tip.h"

namespace wm {

namespace {

/// The buff that a formula gives; none when it gives none or the number is too large.
std::optional<uint32_t> GivenBuff(std::string_view formula) {
    // Blanks are allowed between the parts, so "AddBuff(id:12)" and "AddBuff ( id : 12 )" both
    // give 12. The pattern is static, so it is built once, on the first call.
    static const Regex pattern(R"(AddBuff\s*\(\s*id\s*:\s*(\d+)\s*\))");
    const auto match = pattern.Find(formula);
    return match ? ParseNumber<uint32_t>(match->groups[1]) : std::nullopt;
}

/// The buff that a formula's summoned animal wears.
std::optional<uint32_t> SummonsBuff(std::string_view formula) {
    static const Regex pattern(R"(with_buff\s*:\s*(\d+))");
    const auto match = pattern.Find(formula);
    return match ? ParseNumber<uint32_t>(match->groups[1]) : std::nullopt;
}

// Gives an empty string for no buff and for an ID that the data lacks, so callers append it
// without checking. The square brackets around the name are what HighlightNumbersAndBuffNames
// later looks for to colour it.
std::string Explanation(std::optional<uint32_t> buffID) {
    const BuffData* buff = buffID ? StaticDataMgr::Instance().BuffDataMap.Find(*buffID) : nullptr;
    return buff ? Concat("\n([", StringMgr::Get(buff->Name), "]:", StringMgr::Get(buff->Description), ")") : "";
}

/// The text with each match replaced by what `replacement` makes of its groups.
template <class Replacement>
std::string ReplaceMatches(std::string_view text, const Regex& pattern, Replacement replacement) {
    // For "a[b]c" with a match on "[b]" at position 1, this copies "a", adds the replacement, sets
    // `copied` to 4 and finally adds "c". Without a match the whole text is copied by the last
    // line.
    std::string result;
    std::size_t copied = 0;
    for (const Regex::Match& match : pattern.FindAll(text)) {
        result += text.substr(copied, match.position - copied);
        result += replacement(match.groups);
        copied = match.position + match.groups[0].size();
    }
    return result += text.substr(copied);
}

}  // namespace

std::string UITip::GetCardName(const CardData* cardProto) {
    if (!cardProto) return {};
    const std::string& english = StringMgr::Get(cardProto->Name, StringMgr::ELanguage::English);
    if (StringMgr::Language() == StringMgr::ELanguage::English) return english;
    return Concat(english, "\n<size=20>", StringMgr::Get(cardProto->Name), "</size>");
}

std::string UITip::GetSkillDescription(const SkillData* skillProto) {
    if (!skillProto) return {};
    const std::string& formula = skillProto->EffectString;
    const bool givesBuff = formula.find("AddBuff") != std::string::npos;
    // AddBuff takes precedence: a summoned animal's buff is looked for only in a formula without
    // AddBuff. GetItemDescription differs and appends both explanations.
    const std::optional<uint32_t> buff = givesBuff ? GivenBuff(formula) : SummonsBuff(formula);
    // The description is still returned, only without the explanation. The log entry carries the
    // skill's ID so that the formula can be found.
    if (givesBuff && !buff) Log::Error(Format("Skill {0} names its buff in an unreadable way", skillProto->ID));
    return StringMgr::Get(skillProto->Description) + Explanation(buff);
}

std::string UITip::GetItemDescription(const ItemData* itemProto) {
    if (!itemProto) return {};
    const std::string& formula = itemProto->EffectString;
    return StringMgr::Get(itemProto->Description) + Explanation(GivenBuff(formula)) + Explanation(SummonsBuff(formula));
}

std::string UITip::GetSkillText(const SkillData* skillProto) {
    return skillProto ? GetSkillDescription(skillProto) : StringMgr::Get("ui_无技能");
}

std::string UITip::GetWornBuffText(const GameCard* card) {
    if (!card || !card->Buff) return {};
    return Concat(StringMgr::Get(card->Buff->Proto->Name), ": ", StringMgr::Get(card->Buff->Proto->Description));
}

std::string UITip::HighlightNumbersAndBuffNames(std::string_view text, std::string_view numberColor,
                                                std::string_view buffNameColor) {
    // The match is the shortest possible, so "[A] and [B]" yields two names and not one long one.
    static const Regex buffName(R"(\[(.*?)\])");
    // A whole tag is matched before a number is tried. This keeps the digits inside a tag, such as
    // <size=20> or a colour from the first pass, from being wrapped in tags themselves.
    static const Regex tagOrNumber(R"(<[^<>]*>|([\d+\-%/]+))");

    // Names go first, so the tags that this pass adds are skipped by the second one.
    const std::string named =
        ReplaceMatches(text, buffName, [&](const auto& groups) { return H::ColoredText(groups[1], buffNameColor); });
    return ReplaceMatches(named, tagOrNumber, [&](const auto& groups) {
        const std::string& run = groups[1];
        // For a tag group 1 is empty, and the tag is put back as it was. A single sign such as "-"
        // or "/" stays plain text, while "5", "+2" and "50%" are coloured. A run of two or more
        // characters is not checked for digits.
        const bool isNumber = run.size() > 1 || (run.size() == 1 && run[0] >= '0' && run[0] <= '9');
        return isNumber ? H::ColoredText(run, numberColor) : groups[0];
    });
}

}  // namespace wm
