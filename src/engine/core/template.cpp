/*
 * Turns the YAML of a template into a plain tree of nodes and has ObjectBuilder make objects of
 * it. An Expansion walks the source with the parameters in force; an include starts another
 * Expansion one level deeper, and a repeat runs a copy of the present one for each item it writes.
 * They all add to one Tally, so the size limit holds for the result as a whole. Root keeps one
 * built tree for each path in the world, while Build makes a new one at every call.
 */
#include "engine/core/template.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/core/object_builder.h"
#include "engine/core/parameters.h"
#include "engine/core/world.h"

namespace wm {
namespace {

// An include cycle has no end of its own, so depth is what stops it: a chain of 24 includes
// passes, the next one fails.
constexpr int kMaxIncludeDepth = 24;
/// Of all the repeats around a copy, through includes too, multiplied: each level alone may not be the trouble.
constexpr double kMaxRepeats = 10000;
/// Of a whole file, written out: 25 times the largest screen. Includes multiply like repeats do, so that a few small
/// files could stand for billions.
constexpr std::size_t kMostNodes = 500'000;

/// A list or map like `node`, with nothing in it.
DataNode Hollow(const DataNode& node) {
    // The place is kept so that a later failure can still name the line it came from.
    return {.kind = node.kind, .key = node.key, .file = node.file, .line = node.line};
}

DataNode NumberAt(const DataNode& place, int number) {
    return {.kind = DataNode::EKind::Text, .text = ToText(number), .file = place.file, .line = place.line};
}

// Empty text, "false" and "0" are false, and so is an empty list or map. Other text is true, even
// "0.0" or "no".
bool IsTrue(const DataNode& node) {
    return !node.items.empty() || !(node.text.empty() || node.text == "false" || node.text == "0");
}

// Maps merge entry by entry, lists of children are joined, and anything else is replaced by
// `over`. With {size: 1, children: [a]} under {size: 2, children: [b]} the result is {size: 2,
// children: [a, b]}.
void Merge(DataNode& base, DataNode&& over) {
    if (base.IsMap() && over.IsMap()) {
        for (DataNode& entry : over.items) {
            if (DataNode* old = base.Find(entry.key)) {
                Merge(*old, std::move(entry));
            } else {
                base.items.push_back(std::move(entry));
            }
        }
    } else if (base.key == "children" && base.IsList()) {
        std::ranges::move(over.items, std::back_inserter(base.items));
    } else {
        base = std::move(over);
    }
}

/// The shallowest object below `object` with that name.
DataNode* FindDescendant(DataNode& object, const std::string& name) {
    // The queue visits level by level, which is what makes the first match the shallowest. Index 0
    // is the object itself and cannot match.
    std::vector<DataNode*> queue = {&object};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const DataNode* own = queue[i]->Find("name");
        if (i > 0 && own && own->text == name) return queue[i];
        if (DataNode* children = queue[i]->Find("children")) {
            for (DataNode& child : children->items) queue.push_back(&child);
        }
    }
    return nullptr;
}

void Override(DataNode& object, DataNode&& change) {
    DataNode* target = &object;
    // Each part of the path may lie at any depth below the one before: "Panel/Title" finds the
    // nearest Panel, then the nearest Title under it.
    for (const std::string& name : Split(change.key, "/")) {
        target = FindDescendant(*target, name);
        if (!target) change.Fail("there is no '" + change.key + "' to override");
    }
    // Merging a change that is not a map would put it in the target's place, so an empty one is
    // left out.
    if (!change.Entries().empty()) Merge(*target, std::move(change));
}

std::size_t CountNodes(const DataNode& node) {
    std::size_t count = 1;
    for (const DataNode& item : node.items) count += CountNodes(item);
    return count;
}

/// Writes out the includes, repeats and parameters of a tree of nodes.
class Expansion {
public:
    /// The nodes written out so far by all the expansions of one file and its includes.
    struct Tally {
        std::string file;
        // Expansions hold a pointer to the tally, so the copies made for repeats count into the
        // same number.
        std::size_t made = 0;
    };

    Expansion(Parameters parameters, int depth, double copies, Tally& tally)
        : mParameters(std::move(parameters)), mDepth(depth), mCopies(copies), mTally(&tally) {}

    /// `copies`: how many times the repeats around it write the file out.
    static DataNode OfFile(const DataNode& source, const DataNode& arguments, int depth, double copies, Tally& tally) {
        Expansion expansion({}, depth, copies, tally);
        // Defaults are expanded in the order of the file, so one can use the parameters above it.
        // Given arguments have already been expanded by the includer, with the includer's own
        // parameters.
        if (const DataNode* defaults = source.Find("params")) {
            for (const DataNode& entry : defaults->Entries()) {
                const DataNode* given = arguments.Find(entry.key);
                expansion.mParameters[entry.key] = given ? *given : expansion.Expand(entry);
            }
        }
        for (const DataNode& entry : arguments.Entries()) {
            // By now every declared parameter has a value, so a name that is not there was not
            // declared.
            if (!expansion.mParameters.contains(entry.key)) entry.Fail("unknown parameter '" + entry.key + "'");
        }
        return expansion.Expand(source);
    }

private:
    DataNode Expand(const DataNode& node) const {
        if (node.IsMap()) return Counted(node, ExpandMap(node));
        if (!node.IsList()) return Counted(node, Substitute(node, mParameters));
        // The list is counted while still empty, since its items count themselves as they are
        // expanded.
        DataNode list = Counted(node, Hollow(node));
        for (const DataNode& item : node.items) AppendCopies(item, list);
        return list;
    }

    /// Adds what `made` brings that has not been counted yet: itself, or all of a parameter put in its place.
    DataNode Counted(const DataNode& source, DataNode made) const {
        // A map or list written out from one counts as 1, because its entries were counted on
        // their way in. Where a text gave way to a parameter holding a map of three texts, nothing
        // inside has been counted, so it adds 4.
        mTally->made += made.IsMap() || made.IsList() ? (source.IsMap() || source.IsList() ? 1 : CountNodes(made)) : 1;
        if (mTally->made > kMostNodes) {
            source.Fail(
                Concat(mTally->file, " stands for more than ", kMostNodes, " values with its includes and repeats"));
        }
        return made;
    }

    DataNode Option(const DataNode& node, std::string_view key) const {
        const DataNode* option = node.Find(key);
        // A missing option becomes an empty node, so callers can look into the result without a
        // test of their own.
        return option ? Expand(*option) : DataNode{};
    }

    DataNode ExpandMap(const DataNode& node) const {
        constexpr std::string_view kDirectives[] = {"params", "include", "with", "override", "repeat", "each", "when"};
        DataNode map = Hollow(node);
        for (const DataNode& entry : node.items) {
            // Directives steer the expansion and do not reach the result.
            if (std::ranges::count(kDirectives, entry.key) == 0) map.items.push_back(Expand(entry));
        }
        if (const DataNode path = Option(node, "include"); !path.IsNull()) {
            const auto file = Resources::Load<Template>(path.Text());
            if (!file) path.Fail("missing template '" + path.text + "'");
            if (mDepth == kMaxIncludeDepth) path.Fail("'" + path.text + "' includes itself");
            DataNode included = OfFile(file->source, Option(node, "with"), mDepth + 1, mCopies, *mTally);
            // The included root takes the key of the node that includes it, or its new parent
            // could not find it by that key.
            included.key = node.key;
            // The node's own entries go over the included ones, so they win, and its children come
            // after the included children.
            Merge(included, std::exchange(map, {}));
            map = std::move(included);
        }
        // Overrides come after the include so that they can reach objects the included file
        // brought in.
        for (DataNode& change : Option(node, "override").items) Override(map, std::move(change));
        return map;
    }

    void AppendIfWanted(const DataNode& item, DataNode& list) const {
        // The condition is tested before the item is expanded, so an unwanted item loads no
        // includes and adds none of its own nodes to the tally.
        if (!item.Find("when") || IsTrue(Option(item, "when"))) list.items.push_back(Expand(item));
    }

    void AppendCopies(const DataNode& item, DataNode& list) const {
        if (!item.Find("repeat") && !item.Find("each")) return AppendIfWanted(item, list);
        const DataNode repeat = Option(item, "repeat");
        const DataNode rows = Option(item, "each");
        const DataNode* from = repeat.Find("from");
        const DataNode* name = repeat.Find("as");
        // `repeat` is either a bare number or a map. Without a count there are as many copies as
        // rows: {from: 1, as: n} with three rows gives n the values 1, 2 and 3.
        const DataNode* count = repeat.IsText() ? &repeat : repeat.Find("count");
        const double copies = count ? count->Number() : static_cast<double>(rows.List().size());
        const double first = from ? from->Number() : 0;
        if (copies > kMaxRepeats || std::abs(first) > kMaxRepeats) item.Fail("too many repeats");
        // A repeat of 200 inside one of 100 makes 20000 copies and fails, though either would pass
        // alone.
        const double inAll = mCopies * std::max(copies, 1.0);
        if (inAll > kMaxRepeats)
            item.Fail(Concat("too many repeats: ", static_cast<std::int64_t>(inAll), " copies with those around it"));

        for (int i = 0; i < copies; ++i) {
            // Every copy starts from the outer parameters again, so values of one row do not leak
            // into the next.
            Expansion inner = *this;
            inner.mCopies = inAll;
            inner.mParameters[name ? name->Text() : "i"] = NumberAt(item, static_cast<int>(first) + i);
            // There may be fewer rows than copies; the copies beyond them get just the number. A
            // row is applied after the number, so its entry wins if both have the same name.
            if (InRange(rows.items, i)) {
                for (const DataNode& entry : rows.items[i].Entries()) inner.mParameters[entry.key] = entry;
            }
            inner.AppendIfWanted(item, list);
        }
    }

    Parameters mParameters;
    int mDepth;
    double mCopies;
    Tally* mTally;
};

}  // namespace

Asset<Template> Template::Load(const ResourceFile& file) {
    return std::make_shared<Template>(Template{file.path, DataNode::Parse(file.Read(), file.path + ".yaml")});
}

DataNode Template::Expand() const {
    Expansion::Tally tally{.file = source.file ? *source.file : path};
    return Expansion::OfFile(source, {}, 0, 1, tally);
}

Object& Template::Root(const std::string& path) {
    World& world = World::Current();
    // The empty entry marks a build in progress. If building the template asks for the same path
    // again, it finds the null pointer and fails instead of recursing without end.
    const auto [known, isNew] = world.mTemplates.try_emplace(path);
    if (!isNew && !known->second) throw Error("The template '" + path + "' refers to itself");
    if (!isNew) return *known->second;
    try {
        const auto file = Resources::Load<Template>(path);
        if (!file) throw Error("missing template '" + path + "'");
        known->second = &ObjectBuilder::Build(file->Expand(), *world.mShelf);
        return *known->second;
    } catch (const Error&) {
        // Without this the null entry would stay, and the next call would report a template that
        // refers to itself instead of trying again.
        world.mTemplates.erase(known);
        throw;
    }
}

Object& Template::Build(const std::string& yaml, Object* parent) {
    const Template text{.source = DataNode::Parse(yaml, "(inline)")};
    Object& object = ObjectBuilder::Build(text.Expand(), parent ? *parent : World::Current().Root());
    object.SetActive(object.IsActiveSelf());
    return object;
}

}  // namespace wm
