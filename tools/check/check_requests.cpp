/*
 * Checks that the texts, resources, sounds and effects asked for by name exist. Tables, scenes and
 * code are read first, and each request is queued with the place it came from. Reading scenes also
 * collects the sound and effect names they define, and both scenes and code can lead on to further
 * templates. The queue is compared with the collected names at the very end, because a name may be
 * defined in a template that is read after the request for it.
 */
#include <algorithm>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/text/fonts.h"
#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"
#include "tools/check/code_literals.h"
#include "tools/check/inspection.h"

namespace wm {
namespace {

/// The names that exist of one kind of thing.
struct Names {
    bool Has(const std::string& name, bool isPrefix) const {
        // lower_bound finds the first name that is not below the one asked for, and any names with
        // that prefix start right there, so one look answers both kinds of question. Among
        // "ui_quit" and "ui_shop", the prefix "ui_sh" lands on "ui_shop".
        const auto next = names.lower_bound(name);
        return next != names.end() && (isPrefix ? next->starts_with(name) : *next == name);
    }

    const char* kind;
    std::set<std::string> names;
};

/// The code and the scenes give their texts these prefixes, which finds them wherever they stand.
bool LooksLikeTextName(std::string_view text) {
    return text.starts_with("ui_") || text.starts_with("tip_");
}

std::vector<std::filesystem::path> FilesBelow(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    // The iterator would throw for a missing folder; here such a folder just holds no files.
    if (!Files::Exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting keeps the order of the faults the same
    // from run to run.
    std::ranges::sort(files);
    return files;
}

/// Gathers what tables, scenes and code ask for by name, and what the scenes offer; then reports what is unanswered.
class Requests {
public:
    explicit Requests(Inspection& inspection) : mInspection(inspection), mResources{"resource", inspection.resources} {
        for (const auto& text : inspection.source.texts.front()) mTexts.names.insert(text.first);
    }

    void ReadTables();
    void ReadObjects(const std::string& path);
    void ReadCode(const std::string& file);
    void Report() const;

private:
    struct Request {
        // Points at a name set inside the same Requests object, so that object must stay in place
        // while requests are queued.
        const Names* among;
        std::string name;
        bool isPrefix;
        DataNode place;
    };

    void Ask(const Names& among, const std::string& name, const DataNode& place, bool isPrefix = false) {
        mRequests.push_back({&among, name, isPrefix, {.file = place.file, .line = place.line}});
    }
    void ReadNode(const DataNode& node);
    void ReadLiteral(const std::string& function, const CallLiterals::Literal& literal);

    Inspection& mInspection;
    Names mResources;
    Names mTexts{"text"};
    Names mSounds{"sound effect"};
    Names mEffects{"effect"};
    std::set<std::string> mObjectsRead;
    std::vector<Request> mRequests;
};

void Requests::ReadTables() {
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    const auto ask = [&](Inspection::Row row, const std::string& path) {
        Ask(mResources, path, mInspection.PlaceOf(row));
    };
    for (const auto& [id, card] : tables.CardDataMap) {
        ask({"Card", id}, "Cards/" + card.ImageName);
        // A card of stage 3 asks for "Stage/03".
        ask({"Card", id}, Concat("Stage/0", card.Stage));
        if (!card.Sound.empty()) ask({"Card", id}, "CardSound/" + card.Sound);
    }
    for (const auto& [id, item] : tables.ItemDataMap) ask({"Item", id}, "Items/" + item.ImageName);
    for (const auto& [id, buff] : tables.BuffDataMap) ask({"Buff", id}, "Items/" + buff.ImageName);
    for (const auto& [id, row] : tables.AchievementDataMap) ask({"Achievement", id}, "Icons/" + row.IconName);
    // The highest level asks for nothing. A count of 3 for level 1 asks for Lv1-0, Lv1-1 and
    // Lv1-2, but not for Lv1-3.
    for (int level = 1; level < GlobalConsts::CardMaxLevel(); ++level) {
        for (int exp = 0; exp < At(GlobalConsts::RawData().LevelUpExpCount, level - 1); ++exp) {
            ask({"GlobalConsts", 1}, Format("CardLevelExp/Lv{0}-{1}", level, exp));
        }
    }
}

/// Building a scene or a template refuses it for a missing resource, component, field or object.
void Requests::ReadObjects(const std::string& path) {
    // Marking the path before loading it ends the recursion when templates refer to each other in
    // a circle.
    if (!mObjectsRead.insert(path).second) return;
    try {
        const auto file = Resources::Load<Template>(path);
        if (!file) return;
        // Reading comes before building, so the names and requests are gathered even when the
        // build throws.
        ReadNode(file->Expand());
        Template::Root(path);
    } catch (const Error& error) {
        mInspection.Fault(error.what());
    }
}

// The first case that matches wins. An m_Text of "ui_shop" is therefore a request for a text and
// not characters to draw, while the key "name" may hold such a value without asking for a text.
void Requests::ReadNode(const DataNode& node) {
    for (const DataNode& item : node.items) ReadNode(item);
    if (node.text.empty()) return;
    constexpr std::string_view kTemplate = "template:";
    if (node.text.starts_with(kTemplate)) {
        ReadObjects(node.text.substr(kTemplate.size()));
    } else if (node.key == "m_SfxName") {
        mSounds.names.insert(node.text);
    } else if (node.key == "m_SoundName" || node.key == "m_SoundEffectRefName") {
        Ask(mSounds, node.text, node);
    } else if (node.key == "m_EffectName") {
        mEffects.names.insert(node.text);
    } else if (node.key == "m_StringRefName" || (node.key != "name" && LooksLikeTextName(node.text))) {
        Ask(mTexts, node.text, node);
    } else if (node.key == "m_Text") {
        const std::string missing = Fonts::MissingCharacters(node.text);
        if (!missing.empty()) mInspection.Fault(node, "no font has " + missing);
    }
}

void Requests::ReadCode(const std::string& file) {
    for (const auto& [function, literals] : ScanLiterals(Files::Read(file), file)) {
        const bool namesFolder = function.starts_with("H::GetResource") && literals.size() == 2;
        // The folder is the second literal: "ant" and "Cards" ask for "Cards/ant".
        if (namesFolder) {
            const auto& [name, isPrefix] = literals[0];
            Ask(mResources, literals[1].value.text + "/" + name.text, name, isPrefix);
        }
        for (const auto& literal : literals) ReadLiteral(function, literal);
    }
}

void Requests::ReadLiteral(const std::string& function, const CallLiterals::Literal& literal) {
    const auto& [place, isPrefix] = literal;
    const std::string& text = place.text;
    // A text with a slash counts as a path only if some resource lies below its first folder, so
    // "Cards/ant" is looked up when anything begins with "Cards/", and other texts with slashes
    // are ignored.
    const auto slash = text.find('/');
    if (function == "StringMgr::Get" || LooksLikeTextName(text)) {
        Ask(mTexts, text, place, isPrefix);
    } else if (function.ends_with("PlaySoundEffect")) {
        Ask(mSounds, text, place, isPrefix);
    } else if (function.ends_with("CreateEffect") || function.ends_with("ShowEffect")) {
        Ask(mEffects, text, place, isPrefix);
    } else if (slash != std::string::npos && mResources.Has(text.substr(0, slash + 1), true)) {
        // A folder is a fine thing to name too.
        if (!mResources.Has(text + "/", true)) Ask(mResources, text, place, isPrefix || text.ends_with('/'));
        // A prefix is no complete path to load. Complete ones are followed, since a template that
        // is named only in code can define sounds and effects too.
        if (!isPrefix) ReadObjects(text);
    }
}

void Requests::Report() const {
    for (const auto& [among, name, isPrefix, place] : mRequests) {
        if (!among->Has(name, isPrefix))
            mInspection.Fault(place, Concat("there is no ", among->kind, " ", name, isPrefix ? "…" : ""));
    }
}

}  // namespace

void CheckRequests(Inspection& inspection, const std::string& objectsFolder, const std::string& codeFolder) {
    // Lives until the check returns, which is why the caller must not have a World of its own.
    const World world;
    Requests requests(inspection);
    requests.ReadTables();
    // Other files are read through whatever includes or clones them, which knows their parameters.
    for (const std::string& scene : Files::List(objectsFolder + "/Scenes", ".yaml"))
        requests.ReadObjects("Scenes/" + scene);
    for (const auto& file : FilesBelow(codeFolder)) requests.ReadCode(file.string());
    requests.Report();
}

}  // namespace wm
