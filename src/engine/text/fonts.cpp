/*
 * Sets up Pango with a fixed table of typefaces and makes layouts for the current language from
 * it. The library is built on first use, by a layout or by a search for missing characters, and
 * reads the character coverage of each file then. A language only selects the order of families,
 * so changing it reloads no fonts but raises the revision, which tells holders of layouts to make
 * new ones.
 */
#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/base/text.h"
#include "engine/text/font_library.h"

namespace wm::Fonts {
namespace {

struct Face {
    const char* family;
    const char* file;
    const char* extension;
    int index = 0;  ///< Within a collection.
    int weight = FC_WEIGHT_REGULAR;
};

// Entries that share a file belong next to each other: only the coverage of the file just before
// is reused, and a separated entry would have its file read again. Two entries of one family
// differ by weight, so bold text in Main takes the second.
constexpr Face kFaces[] = {
    {"Main", "Fonts/Nunito-ExtraBold", ".ttf"},
    {"Main", "Fonts/Nunito-Black", ".ttf", 0, FC_WEIGHT_BOLD},
    {"RoundJP", "Fonts/MPLUSRounded1c-ExtraBold", ".ttf"},
    {"RoundKR", "Fonts/Jua-Regular", ".ttf"},
    {"HanJP", "Fonts/NotoSansCJK-Bold", ".ttc", 0},
    {"HanKR", "Fonts/NotoSansCJK-Bold", ".ttc", 1},
    {"HanSC", "Fonts/NotoSansCJK-Bold", ".ttc", 2},
    {"HanTC", "Fonts/NotoSansCJK-Bold", ".ttc", 3},
};

std::string sLanguage = "en";
int sRevision = 1;

/// Each character is taken from the first of these that has it.
const char* FamiliesFor(std::string_view language) {
    // Main stands first in every list, so a character that it has looks the same in all languages.
    // The later families fill the gaps.
    if (language.starts_with("ja")) return "Main,RoundJP,RoundKR,HanJP";
    if (language.starts_with("ko")) return "Main,RoundKR,HanKR";
    // These tags have to be tested before the general "zh" prefix, which would match them too.
    if (language == "zh-TW" || language == "zh-HK" || language == "zh-Hant") return "Main,HanTC";
    if (language.starts_with("zh")) return "Main,HanSC";
    return "Main,RoundKR,HanSC";
}

FcCharSet* ReadCoverage(const std::string& file) {
    // A file that cannot be read gives an empty blob and so an empty set, which the caller reports
    // as damaged.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_set_t* characters = hb_set_create();
    hb_face_collect_unicodes(face, characters);
    FcCharSet* coverage = FcCharSetCreate();
    // Starting from the invalid value makes the first step return the smallest member; the loop
    // ends when no larger one is left.
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(characters, &c);) FcCharSetAddChar(coverage, c);
    hb_set_destroy(characters);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return coverage;
}

/// The font configuration, written out by hand: letting fontconfig scan the files would take most of a second.
struct Library {
    Library() {
        FcConfig* config = FcConfigCreate();
        // This configuration starts empty and becomes current before Pango's font map is made, so
        // text is set in the faces added below and not in those installed on the system.
        FcConfigSetCurrent(config);
        std::string_view lastFile;
        for (const Face& face : kFaces) {
            const auto found = Resources::Locate(face.file, face.extension);
            if (!found) {
                Log::Error(std::string("Missing typeface: ") + face.file + face.extension);
                continue;
            }
            // The faces of a collection have the same characters.
            if (lastFile != face.file) coverages.push_back(ReadCoverage(found->file));
            lastFile = face.file;
            // The last coverage belongs to this face in either case, whether it was just read or
            // is shared with the entry before.
            if (FcCharSetCount(coverages.back()) == 0) {
                Log::Error("Damaged typeface: " + found->file);
                continue;
            }
            // The pattern states what a scan would have found out. Its character set is what lets
            // a family be passed over for a character it lacks.
            FcPattern* pattern = FcPatternBuild(
                nullptr, FC_FAMILY, FcTypeString, face.family, FC_FILE, FcTypeString, found->file.c_str(), FC_INDEX,
                FcTypeInteger, face.index, FC_WEIGHT, FcTypeInteger, face.weight, FC_FONTFORMAT, FcTypeString,
                "TrueType", FC_SCALABLE, FcTypeBool, FcTrue, FC_CHARSET, FcTypeCharSet, coverages.back(), nullptr);
            FcFontSetAdd(FcConfigGetFonts(config, FcSetSystem), pattern);
        }

        PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        context = pango_font_map_create_context(map);
        // The context holds its own reference to the map.
        g_object_unref(map);

        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting and rounding would fit glyphs to the pixel grid of the shaping size. With both
        // off, widths scale evenly to any other size.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
    }

    // Looks through all loaded files, whatever the current language's list of families.
    bool Has(char32_t character) const {
        for (const FcCharSet* coverage : coverages) {
            if (FcCharSetHasChar(coverage, character)) return true;
        }
        return false;
    }

    std::vector<FcCharSet*> coverages;
    PangoContext* context = nullptr;
};

/// Never destroyed: layouts that statics hold may outlive it otherwise.
Library& TheLibrary() {
    static Library& library = *new Library;
    return library;
}

}  // namespace

void SetLanguage(std::string_view tag) {
    // Setting the same language again leaves the revision alone, so layouts are not remade for
    // nothing.
    if (sLanguage == tag) return;
    sLanguage = tag;
    ++sRevision;
}

const std::string& Language() {
    return sLanguage;
}

int Revision() {
    return sRevision;
}

std::string MissingCharacters(std::string_view text) {
    std::u32string missing;
    for (const char32_t c : Utf8::Decode(text)) {
        // Control characters, spaces and zero-width characters need no glyph, so they do not count
        // as missing. The others are listed once each, in order of first appearance.
        const bool invisible = g_unichar_iscntrl(c) || g_unichar_isspace(c) || pango_is_zero_width(c);
        if (!invisible && !TheLibrary().Has(c) && missing.find(c) == missing.npos) missing += c;
    }
    return Utf8::Encode(missing);
}

PangoLayout* NewLayout() {
    PangoLayout* layout = pango_layout_new(TheLibrary().context);
    PangoFontDescription* font = pango_font_description_new();
    // The static variant does not copy the string, which is fine for the literals that
    // `FamiliesFor` returns.
    pango_font_description_set_family_static(font, FamiliesFor(sLanguage));
    // An absolute size is not affected by the resolution in dots per inch. Pango counts in
    // 1024ths, so 64 becomes 65536.
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes over the attribute. The language lets a font choose the local form of a
    // character.
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(sLanguage.c_str())));
    // A word broken across lines gets no hyphen added.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    // The base direction comes from the context and is not guessed from the text.
    pango_layout_set_auto_dir(layout, FALSE);
    return layout;
}

}  // namespace wm::Fonts
