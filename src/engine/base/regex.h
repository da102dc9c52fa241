#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace wm {

/// A compiled regular expression over UTF-8 text, matched in linear time.
class Regex {
public:
    struct Match {
        std::size_t position = 0;         ///< In bytes.
        std::vector<std::string> groups;  ///< The whole match, then each group; empty for one that took no part.
    };

    /// An Error for a bad pattern.
    explicit Regex(std::string_view pattern);

    /// The first match that begins at or after the byte `from`.
    std::optional<Match> Find(std::string_view text, std::size_t from = 0) const;
    /// Every match, none overlapping.
    std::vector<Match> FindAll(std::string_view text) const;

private:
    std::shared_ptr<const re2::RE2> mCompiled;
};

}  // namespace wm
