/*
 * Does the work of writing and reading JSON that does not depend on the member's type; the
 * templates Write and Fill call it. Dates, booleans and most numbers are read through ScalarText,
 * so they may also be given as text. A value that does not fit throws through Mismatch.
 */
#include "foundation/json/json_tool.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/text.h"

namespace wm::JsonTool {
namespace {

constexpr const char* kDateForm = "%04Y-%m-%d %H:%M:%S";

[[noreturn]] void Mismatch(const char* wanted) {
    throw Error(Concat("JsonTool: the value is not ", wanted));
}

}  // namespace

std::string GetIndentation(int indentLevel) {
    return std::string(std::max(indentLevel, 0), '\t');
}

std::string detail::Quote(std::string_view text) {
    // Backslashes come first; otherwise those added before quotes would be doubled too.
    return '"' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

std::string detail::DateText(DateTime date) {
    const std::time_t seconds = date.time_since_epoch().count();
    std::tm parts{};
    // Dates are taken as UTC here and in AsDate, so the machine's time zone does not shift them.
    gmtime_r(&seconds, &parts);
    char text[64];
    return {text, std::strftime(text, sizeof(text), kDateForm, &parts)};
}

std::string detail::Bracket(char opener, const std::vector<std::string>& lines, char closer, int indentLevel) {
    const std::string newLine = "\n" + GetIndentation(indentLevel + 1);
    // An empty collection still spans two lines, with the closer on its own.
    return Concat(opener, lines.empty() ? "" : newLine, Join(lines, "," + newLine), "\n", GetIndentation(indentLevel),
                  closer);
}

std::string detail::ScalarText(const JSValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            if constexpr (requires { ToText(held); }) {
                return ToText(held);
            } else {
                Mismatch("a text, a number or a boolean");
            }
        },
        static_cast<const JSValue::variant&>(value));
}

DateTime detail::AsDate(const JSValue& value) {
    const std::string text = ScalarText(value);
    std::tm parts{};
    // strptime gives null on failure and else the first unread character, so this one comparison
    // also refuses trailing text.
    if (strptime(text.c_str(), kDateForm, &parts) != text.c_str() + text.size()) Mismatch("a date");
    return DateTime(std::chrono::seconds(timegm(&parts)));
}

bool detail::AsBool(const JSValue& value) {
    // A number is refused here: 1 becomes the text "1".
    const std::string text = ToLower(ScalarText(value));
    if (text != "true" && text != "false") Mismatch("a boolean");
    return text == "true";
}

long double detail::AsNumber(const JSValue& value, bool whole, long double min, long double max) {
    if (const bool* const flag = std::get_if<bool>(&value)) return *flag;
    const double* const floating = std::get_if<double>(&value);
    const auto exact = floating ? *floating : ParseNumber<long double>(Trim(ScalarText(value)));
    if (!exact) Mismatch("a number");
    // Infinities and NaN would fail the range check, so floating targets take them early; whole
    // ones refuse them below.
    if (!whole && !std::isfinite(*exact)) return *exact;
    // The shortest text of the largest float is a hair above it.
    const long double slack = whole ? 1 : 1 + 1e-7L;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const long double number = whole ? std::nearbyint(*exact) : *exact;
    if (!(number >= min * slack && number <= max * slack)) Mismatch("a number in range");
    // Brings back what only the slack let through, so that the caller's cast stays in range.
    return std::clamp(number, min, max);
}

// The reference points into the object that `value` shares, so it must not outlive the last owner.
const JSObject& detail::AsObject(const JSValue& value) {
    const auto* const object = std::get_if<std::shared_ptr<JSObject>>(&value);
    if (!object) Mismatch("an object");
    return **object;
}

}  // namespace wm::JsonTool
