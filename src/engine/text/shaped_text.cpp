/*
 * Shapes a rich text into one Pango layout and measures its lines in ems. Construction parses the
 * spans, joins their texts under attributes set by byte range, and reads the lines back. Wrapping
 * changes only the break mode and the width and then measures again, so spans and their byte ends
 * stay valid. The line pointers belong to the layout and are replaced by wrapping, so anything
 * that keeps glyph pointers must collect them after the last wrap.
 */
#include "engine/text/shaped_text.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/text/font_library.h"

namespace wm {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kUnitsPerEm = Fonts::kShapingSize * PANGO_SCALE;
/// Keeps the widest conceivable line within Pango's 32-bit lengths.
constexpr int kLongestText = 3000;
/// Stands in for an inline picture. Unlike the object replacement character it breaks lines as a letter does, so
/// that an icon stays with its number.
constexpr std::string_view kSpritePlaceholder = "x";

// The limits keep the cast to int defined; fmax turns NaN into the lower one.
int ToUnits(float ems) {
    constexpr float kWidest = 10000;
    return static_cast<int>(std::fmin(std::fmax(ems, -kWidest), kWidest) * kUnitsPerEm);
}

// The range is in bytes, with `end` excluded. The list takes ownership of the attribute.
void Apply(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

/// Korean is written with spaces and should break at them, where Unicode's rules would break between any syllables.
void KeepKoreanWordsWhole(PangoAttrList* list, std::string_view text) {
    constexpr std::size_t kLongestWord = 10;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::u32string word = Utf8::Decode(text.substr(start, end - start));
        const bool korean = std::any_of(word.begin(), word.end(), [](char32_t c) { return c >= U'가' && c <= U'힣'; });
        // One Hangul syllable makes the whole word count as Korean. Words of more than ten
        // characters stay breakable, so that a long run without spaces can still wrap.
        if (korean && word.size() <= kLongestWord) Apply(list, pango_attr_allow_breaks_new(FALSE), start, end);
        start = end + 1;
    }
}

}  // namespace

float ShapedText::Line::Top() const {
    // At scale 1 a line reaches from 0.6 + 0.355 = 0.955 above its baseline to 0.245 below it.
    // Here y grows downwards.
    return baseline - (kLineHeight / 2 + kMidline) * scale;
}

float ShapedText::Line::Bottom() const {
    return Top() + kLineHeight * scale;
}

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : mLayout(Fonts::NewLayout(), g_object_unref), mLineSpacing(style.lineSpacing) {
    // The cut comes before tags are parsed, so markup counts towards the limit.
    std::u32string characters = Utf8::Decode(Utf8::Prefix(text, kLongestText));
    // `Text()` reads the layout's text as a C string, which a null character would cut short.
    std::replace(characters.begin(), characters.end(), U'\0', U' ');
    // French quotation marks stand off by a space, at which the line must not break.
    const std::string clean = ReplaceAll(ReplaceAll(Utf8::Encode(characters), "« ", "«\u00a0"), " »", "\u00a0»");
    for (const TextSpan& span : style.literal ? std::vector{TextSpan{clean}} : ParseRichText(clean, style.size)) {
        // A picture that is missing shows its name.
        mSpans.push_back(
            {span, 0, span.isSprite ? Resources::Load<Sprite>(style.spriteSet + "/" + span.text) : nullptr});
    }
    SetSpans(style);
    MeasureLines();
}

void ShapedText::SetSpans(const TextStyle& style) {
    // Building on a copy keeps the attributes that the layout already has, since setting a list
    // replaces the old one.
    PangoAttrList* list = pango_attr_list_copy(pango_layout_get_attributes(mLayout.get()));
    std::string text;
    for (Span& span : mSpans) {
        const std::size_t start = text.size();
        text += span.sprite ? kSpritePlaceholder : span.text;
        span.end = Count(text);

        Apply(list, pango_attr_size_new_absolute(ToUnits(span.scale)), start, text.size());
        // Pango draws nothing here, but a change of colour makes the span a run of its own.
        Apply(list, pango_attr_foreground_new(static_cast<guint16>(start), 0, 0), start, text.size());
        if (span.bold || style.bold) Apply(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, text.size());
        if (span.sprite) {
            // Only the width matters: it reserves room in the line, into which TextLayout later
            // places the picture.
            const PangoRectangle room{0, 0, ToUnits(kSpriteAdvance * span.scale), 0};
            Apply(list, pango_attr_shape_new(&room, &room), start, text.size());
        }
    }
    if (style.letterSpacing != 0) {
        // Spacing comes in the units of the font size: 4 at size 40 is 0.1 em.
        const float spacing = std::clamp(style.letterSpacing / style.size, -1.0f, 1.0f);
        Apply(list, pango_attr_letter_spacing_new(ToUnits(spacing)), 0, text.size());
    }
    // This needs the joined text, because a word may run across several spans.
    if (style.wrap) KeepKoreanWordsWhole(list, text);
    pango_layout_set_text(mLayout.get(), text.data(), Count(text));
    pango_layout_set_attributes(mLayout.get(), list);
    pango_attr_list_unref(list);
}

void ShapedText::Wrap(float width, bool splitWords) {
    pango_layout_set_wrap(mLayout.get(), splitWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // Pango takes a width of -1 as no wrapping at all, so a tiny or negative width becomes one
    // unit.
    pango_layout_set_width(mLayout.get(), std::max(ToUnits(width), 1));
    MeasureLines();
}

void ShapedText::MeasureLines() {
    mLines.clear();
    mSize = {};
    for (GSList* node = pango_layout_get_lines_readonly(mLayout.get()); node; node = node->next) {
        Line line{static_cast<PangoLayoutLine*>(node->data), 0, 0, 0};
        for (GSList* run = line.glyphs->runs; run; run = run->next) {
            const auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
            line.width += ToEms(pango_glyph_string_get_width(glyphs->glyphs));
            line.scale = std::max(line.scale, SpanAt(glyphs->item->offset).scale);
        }
        // An empty line has no runs to take a scale from and would otherwise have no height.
        if (!line.glyphs->runs) line.scale = 1;
        const float gap = mLines.empty() ? 0 : (mLineSpacing - 1) * kLineHeight * line.scale;
        // `Top()` is called while the baseline is still 0, so it gives the distance from baseline
        // to top as a negative number. With a line spacing of 1.5 at scale 1, the first baseline
        // is 0.955 and its bottom 1.2; the gap is 0.6 and the second baseline 2.755.
        line.baseline = mSize.y + gap - line.Top();
        mSize = {std::max(mSize.x, line.width), line.Bottom()};
        mLines.push_back(line);
    }
}

const ShapedText::Span& ShapedText::SpanAt(int byte) const {
    // Span ends ascend, which the binary search relies on. Leaving out the last span makes it the
    // answer for a byte at the very end of the text; there must be at least one span.
    return *std::partition_point(mSpans.begin(), mSpans.end() - 1, [&](const Span& span) { return span.end <= byte; });
}

float ShapedText::ToEms(int pangoUnits) {
    return static_cast<float>(pangoUnits) / kUnitsPerEm;
}

}  // namespace wm
