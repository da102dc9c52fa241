/*
 * Fits a text into a box and works out where its glyph runs, pictures and carets lie. Construction
 * shapes at full size, wraps if the text is too wide, shrinks if the style allows it, and places
 * the runs last, because wrapping replaces the lines that they point into. Shaped lines are
 * measured in ems downwards from the top; results here are in box units upwards from the anchor.
 * Layouts are shared through a cache keyed by text, then compared by style, box and fonts
 * revision.
 */
#include "engine/text/text_layout.h"

#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/text/font_library.h"

namespace wm {
namespace {

constexpr std::size_t kCachedLayouts = 512;
/// In ems: a box made exactly as large as its text must hold it in spite of rounding.
constexpr float kSlack = 0.01f;

struct CachedLayout {
    TextStyle style;
    Vec2 box;
    int fontsRevision;
    std::shared_ptr<const TextLayout> layout;
};

TextStyle WithUsableSize(TextStyle style) {
    // The size is a divisor later on, so zero, negative and NaN sizes become 0.001.
    style.size = std::fmin(std::fmax(style.size, 1e-3f), 1e4f);
    return style;
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty start must not pull the union towards its own corner.
    if (a.IsEmpty()) return b;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Get(const std::string& text, const TextStyle& style, Vec2 box) {
    // Never destroyed, like the fonts that it refers to.
    static auto& cache = *new std::unordered_multimap<std::string, CachedLayout>;

    for (auto [entry, end] = cache.equal_range(text); entry != end; ++entry) {
        const CachedLayout& cached = entry->second;
        if (cached.box == box && cached.fontsRevision == Fonts::Revision() && cached.style == style)
            return cached.layout;
    }
    // Clearing drops only the cache's references; blocks keep the layouts that they hold.
    if (cache.size() >= kCachedLayouts) cache.clear();
    // Shared ownership is required: `RasterFor` uses weak_from_this, which without it would yield
    // empty bitmaps.
    auto layout = std::make_shared<const TextLayout>(text, style, box);
    cache.emplace(text, CachedLayout{style, box, Fonts::Revision(), layout});
    return layout;
}

Vec2 TextLayout::Anchor(const TextStyle& style) {
    // An align value of 1 gives 0.5, the middle. Vertical values count down from the top, so 0
    // gives 1.
    return {static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : mStyle(WithUsableSize(style)), mBox(box), mShaped(text, mStyle), mFontSize(mStyle.size) {
    // A box without width is a point to align to.
    mStyle.wrap = mStyle.wrap && box.x > 0;
    // Read before wrapping, as the preferred width is that of the unbroken text.
    const float unwrappedWidth = mShaped.Size().x;
    const float room = box.x / mFontSize + kSlack;
    const bool wraps = mStyle.wrap && unwrappedWidth > room;
    if (wraps) mShaped.Wrap(room, true);
    mPreferredSize = text.empty() ? Vec2{} : Vec2{unwrappedWidth, mShaped.Size().y} * mFontSize;

    if (mStyle.minSize > 0 && mStyle.minSize < mFontSize) {
        // With splitting, an overlong word would seem to fit in width and the text would not
        // shrink for it. Fitting is therefore judged on whole words.
        if (wraps) mShaped.Wrap(room, false);
        if (!Fits(mFontSize)) ShrinkToFit();
    }
    PlaceRuns();
}

bool TextLayout::Fits(float fontSize) const {
    // Compared in ems: a box 300 wide at size 40 offers 7.5.
    const Vec2 excess = mShaped.Size() - mBox / fontSize;
    return mShaped.Text().empty() || (excess.x <= kSlack && excess.y <= kSlack);
}

void TextLayout::ShrinkToFit() {
    // Each step halves the interval: between 20 and 40 it tries 30 first and ends within 20 / 64,
    // about 0.3, of the limit.
    constexpr int kSteps = 6;
    float fitting = mStyle.minSize;
    float tooLarge = mFontSize;
    for (int step = 0; step < kSteps; ++step) {
        const float size = (fitting + tooLarge) / 2;
        if (mStyle.wrap) mShaped.Wrap(mBox.x / size + kSlack, false);
        (Fits(size) ? fitting : tooLarge) = size;
    }
    // This is the largest size found to fit, or else the minimum size, which was never tested and
    // may overflow.
    mFontSize = fitting;
    // The last size tried need not be the chosen one, so the lines are broken again. Words may
    // split now, as the last resort.
    if (mStyle.wrap) mShaped.Wrap(mBox.x / mFontSize + kSlack, true);
}

Rect TextLayout::Bounds() const {
    const Vec2 size = mShaped.Size() * mFontSize;
    // A centred text of 100 by 40 has its lower left corner at (-50, -20).
    const Vec2 corner = -size * Anchor(mStyle);
    return {corner, corner + size};
}

int TextLayout::LineCount() const {
    return Count(mShaped.Lines());
}

Vec2 TextLayout::OriginOf(const ShapedText::Line& line) const {
    // Each line is aligned by its own width, while the height of the whole block sets the vertical
    // place.
    return {-line.width * mFontSize * Anchor(mStyle).x, Bounds().max.y - line.baseline * mFontSize};
}

void TextLayout::PlaceRuns() {
    const auto toUnits = [&](int x, int y) { return Vec2{ShapedText::ToEms(x), -ShapedText::ToEms(y)} * mFontSize; };
    for (const ShapedText::Line& line : mShaped.Lines()) {
        Vec2 pen = OriginOf(line);
        for (GSList* node = line.glyphs->runs; node; node = node->next) {
            auto* run = static_cast<PangoGlyphItem*>(node->data);
            const ShapedText::Span& span = mShaped.SpanAt(run->item->offset);
            const Vec2 advance = toUnits(pango_glyph_string_get_width(run->glyphs), 0);
            if (span.sprite) {
                const float em = span.scale * mFontSize;
                // Dividing by the longer side keeps the proportions: a 64 by 32 picture at scale 1
                // takes 1.1 by 0.55 em.
                const Vec2 shape = span.sprite->size / std::max(span.sprite->size.x, span.sprite->size.y);
                const Vec2 center = pen + Vec2{advance.x / 2, ShapedText::kMidline * em};
                mSprites.push_back({span.sprite, Rect::Around(center, shape * ShapedText::kSpriteSize * em)});
            } else if (run->item->analysis.font) {
                PangoRectangle ink;
                pango_glyph_string_extents(run->glyphs, run->item->analysis.font, &ink, nullptr);
                // Runs without ink, such as spaces, only move the pen.
                if (ink.width > 0 && ink.height > 0) {
                    mInk = Union(mInk,
                                 {pen + toUnits(ink.x, ink.y + ink.height), pen + toUnits(ink.x + ink.width, ink.y)});
                    mRuns.push_back({run, pen, span.color});
                    mOneColor = mOneColor && !span.color;
                }
            }
            pen += advance;
        }
    }
    if (mRuns.empty()) return;

    const Vec2 outline(std::max(mStyle.outline, 0.0f) * Shrinkage());
    const Vec2 shadow = mStyle.shadow * Shrinkage();
    mInk = {mInk.min - outline, mInk.max + outline};
    // The shadow may fall in any direction, so the ink covers both the outlined letters and their
    // shifted copy.
    mInk = Union(mInk, {mInk.min + shadow, mInk.max + shadow});
    mOneColor = mOneColor && outline == Vec2{} && shadow == Vec2{};
}

Rect TextLayout::Caret(int index) const {
    const int byte = Count(Utf8::Prefix(mShaped.Text(), std::max(index, 0)));
    // Pango gives even an empty text one line. At a wrap the caret goes to the later line, the
    // last whose start is not past the byte.
    const ShapedText::Line* line = &mShaped.Lines().front();
    for (const ShapedText::Line& other : mShaped.Lines()) {
        if (other.glyphs->start_index <= byte) line = &other;
    }
    int offset = 0;
    pango_layout_line_index_to_x(line->glyphs, byte, FALSE, &offset);
    const float x = OriginOf(*line).x + ShapedText::ToEms(offset) * mFontSize;
    const float top = Bounds().max.y;
    return {{x, top - line->Bottom() * mFontSize}, {x, top - line->Top() * mFontSize}};
}

int TextLayout::CaretAt(Vec2 point) const {
    const auto distance = [&](int index) {
        const Rect caret = Caret(index);
        const float vertical = std::max({caret.min.y - point.y, point.y - caret.max.y, 0.0f});
        // Pairs compare the vertical distance first, so the line under the point wins before the
        // nearest caret within it.
        return std::pair(vertical, std::abs(caret.min.x - point.x));
    };
    int nearest = 0;
    // The last index is the caret behind the final character. On a tie the earlier caret stays.
    for (int index = 1, last = Utf8::Length(mShaped.Text()); index <= last; ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

}  // namespace wm
