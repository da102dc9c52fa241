/*
 * Compiles a pattern once with RE2 and searches text with it; FindAll is a loop over Find. Copies
 * of a Regex share the one compiled pattern.
 */
#include "engine/base/regex.h"

#include <re2/re2.h>

#include <algorithm>

#include "engine/base/error.h"

namespace wm {

Regex::Regex(std::string_view pattern) : mCompiled(std::make_shared<RE2>(std::string(pattern), RE2::Quiet)) {
    if (!mCompiled->ok()) throw Error("Bad regular expression: " + mCompiled->error());
}

std::optional<Regex::Match> Regex::Find(std::string_view text, std::size_t from) const {
    std::vector<re2::StringPiece> groups(mCompiled->NumberOfCapturingGroups() + 1);
    if (!mCompiled->Match({text.data(), text.size()}, from, text.size(), RE2::UNANCHORED, groups.data(),
                          Count(groups))) {
        return std::nullopt;
    }
    // RE2 gives its groups as views into the text, so subtracting the two pointers gives the byte
    // offset.
    Match match{.position = static_cast<std::size_t>(groups.front().data() - text.data())};
    for (const re2::StringPiece& group : groups) match.groups.emplace_back(group.begin(), group.end());
    return match;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    std::size_t from = 0;
    while (const auto match = Find(text, from)) {
        // An empty match still moves the search on by one byte, or the loop would never end: "x*"
        // on "ab" matches at 0, 1 and 2, and from 3, past the end, RE2 finds nothing.
        from = match->position + std::max<std::size_t>(match->groups.front().size(), 1);
        matches.push_back(*match);
    }
    return matches;
}

}  // namespace wm
