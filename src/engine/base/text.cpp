/*
 * Cuts, joins and converts text held as UTF-8 bytes. ReplaceAll is a Split followed by a Join. In
 * Utf8, counting, cutting and decoding all step through TakeCharacter, so they agree on what one
 * character is, malformed bytes included; the UTF-16 conversions go by way of UTF-32.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <array>

namespace wm {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". The rest after the last separator is added even when empty, so
    // there is at least one piece and callers may take back() unchecked. An empty separator leaves
    // the text whole.
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // The address tells the first piece from an equal one further on, so a leading empty piece
        // keeps its separator and Join undoes Split.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` leaves the text as it is, because Split then gives a single piece.
    return Join(Split(text, from), to);
}

namespace Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of a non-empty text; a malformed sequence gives up one byte.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start an overlong form, and
    // leads above 0xF4 pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const std::size_t trail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (text.size() < trail) return kReplacement;
    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 trailing bytes. For C3 A9
    // that is 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t character = lead & (0x3FU >> trail);
    for (const char byte : text.substr(0, trail)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses a character spelled with more bytes than it needs: E0 80 80 decodes to 0, below the
    // 0x800 that two trailing bytes start at.
    if (character < kSmallest[trail] || character > 0x10FFFF || surrogate) return kReplacement;
    // The trailing bytes go only once the whole sequence has proved good. After a bad lead they
    // are read again, so E2 followed by "A" gives U+FFFD and then "A".
    text.remove_prefix(trail);
    return character;
}

}  // namespace

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

std::string_view Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // What was not taken is the tail of the text, so the difference in size is the prefix in
    // bytes, and the cut never splits a well-formed character.
    return text.substr(0, text.size() - rest.size());
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> kLead = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC needs two trailing bytes: the lead is E0 | 2, then come 80 | 02 and 80 | 2C,
        // which makes E2 82 AC.
        const int trail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>(kLead[trail] | character >> (6 * trail));
        for (int i = trail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00. The
        // subtraction leaves the lower ten unchanged, so the next line can do without it.
        if (character > 0xFFFF) units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
        units += static_cast<char16_t>(character > 0xFFFF ? 0xDC00 + (character & 0x3FF) : character);
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // Only a high half directly followed by a low half makes a pair, and the ++i then skips
        // the low one. Any other half falls to the else branch.
        if ((unit & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00) {
            characters += static_cast<char32_t>(0x10000 + ((unit & 0x3FF) << 10 | (units[++i] & 0x3FF)));
        } else {
            characters += (unit & 0xF800) == 0xD800 ? kReplacement : unit;
        }
    }
    return Encode(characters);
}

}  // namespace Utf8
}  // namespace wm
