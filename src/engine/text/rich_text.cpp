/*
 * Splits marked-up text into styled spans in one pass from left to right. The parser offers each
 * bracketed piece to a builder, which changes its record of open tags, appends a span or refuses;
 * what is refused goes in as plain text. Colours and sizes are stacks whose tops style the next
 * span, and bold is a depth. A closing tag touches only its own kind, so tags may overlap without
 * being properly nested.
 */
#include "engine/text/rich_text.h"

#include "engine/base/text.h"

namespace wm {
namespace {

constexpr std::size_t kLongestTag = 80;
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 8;

std::string_view Unquoted(std::string_view value) {
    value = Trim(value);
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// At font size 40, "20" gives 0.5, "80%" gives 0.8 and "+4" gives 4 / 40 + 1 = 1.1. A sign means a
// change from the full size.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    const auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
    if (!number) return std::nullopt;
    const float scale = *number / (percent ? 100 : fontSize) + (relative ? 1.0f : 0.0f);
    // A font size of zero can yield NaN, which clamp would pass on.
    if (!std::isfinite(scale)) return std::nullopt;
    return std::clamp(scale, kSmallestScale, kLargestScale);
}

/// Collects spans while it keeps track of the tags that are open.
class SpanBuilder {
public:
    explicit SpanBuilder(float fontSize) : mFontSize(fontSize) {}

    void AddText(std::string_view text) {
        if (text.empty()) return;
        TextSpan span = Styled(text);
        TextSpan* last = spans.empty() ? nullptr : &spans.back();
        // Equal neighbours merge, so "a < b", which arrives as "a " and "< b", still ends as one
        // span.
        if (last && !last->isSprite && last->bold == span.bold && last->scale == span.scale &&
            last->color == span.color) {
            last->text += text;
        } else {
            spans.push_back(std::move(span));
        }
    }

    /// False when what stands between the brackets is no tag.
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = std::min(tag.find('='), tag.size());
        const std::string name = ToLower(tag.substr(0, equals));
        if (equals == tag.size()) return ApplyBare(name);

        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "color") return Open(mColors, Color::Parse(value));
        if (name == "size") return Open(mScales, ParseScale(value, mFontSize));
        // The name is all that precedes the equals sign, hence "sprite name" with its space.
        if ((name != "sprite" && name != "sprite name") || value.empty()) return false;
        spans.push_back(Styled(value));
        spans.back().isSprite = true;
        return true;
    }

    std::vector<TextSpan> spans;

private:
    bool ApplyBare(const std::string& name) {
        if (name == "br" || name == "br/") {
            AddText("\n");
        } else if (name == "b") {
            ++mBoldDepth;
        } else if (name == "/b") {
            // A surplus closing tag must not cancel a later opening one.
            mBoldDepth = std::max(mBoldDepth - 1, 0);
        } else if (name == "/color") {
            if (!mColors.empty()) mColors.pop_back();
        } else if (name == "/size") {
            if (!mScales.empty()) mScales.pop_back();
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    TextSpan Styled(std::string_view text) const {
        TextSpan span{.text = std::string(text), .bold = mBoldDepth > 0};
        if (!mScales.empty()) span.scale = mScales.back();
        if (!mColors.empty()) span.color = mColors.back();
        return span;
    }

    float mFontSize;
    int mBoldDepth = 0;
    std::vector<float> mScales;
    std::vector<Color> mColors;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, float fontSize) {
    const std::string wellFormed = Utf8::Encode(Utf8::Decode(text));
    SpanBuilder builder(fontSize);
    for (std::string_view rest = wellFormed; !rest.empty();) {
        // The search stops at either bracket, so in "<<b>" the first bracket is text and "<b>" is
        // still a tag. A tag may span at most kLongestTag bytes, brackets included.
        const std::size_t close = rest[0] == '<' ? rest.substr(0, kLongestTag).find_first_of("<>", 1) : rest.npos;
        if (close != rest.npos && rest[close] == '>' && builder.ApplyTag(rest.substr(1, close - 1))) {
            rest.remove_prefix(close + 1);
        } else {
            // Searching from 1 takes at least one byte even when a bracket was refused, so the
            // loop ends.
            const std::string_view plain = rest.substr(0, rest.find('<', 1));
            builder.AddText(plain);
            rest.remove_prefix(plain.size());
        }
    }
    return std::move(builder.spans);
}

}  // namespace wm
