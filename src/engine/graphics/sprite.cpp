/*
 * Builds sprites from textures by adding what a layout needs: a size in design pixels, a pivot and
 * a border. Loading looks the picture's path up in a catalog that is itself a resource, wraps the
 * texture, and then replaces the plain values the wrapping gave it.
 */
#include "engine/graphics/sprite.h"

#include <yaml-cpp/yaml.h>

#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/yaml_document.h"

namespace wm {
namespace {

struct PictureFacts {
    float density = 2;  ///< Pixels to a design pixel.
    Vec2 pivot{0.5f, 0.5f};
    Sprite::Border border;
};

/// Pictures.yaml: the pictures whose facts are not the usual ones, by path.
struct PictureCatalog {
    static constexpr std::string_view kExtensions[] = {".yaml"};

    static Asset<PictureCatalog> Load(const ResourceFile& file) {
        auto catalog = std::make_shared<PictureCatalog>();
        const YAML::Node document = Yaml::Parse(file.Read(), file.file);
        try {
            for (const auto& entry : document) {
                catalog->facts[entry.first.as<std::string>()] = Read(entry.second);
            }
        } catch (const YAML::Exception& error) {
            // Parsing values can fail on any entry, so the YAML error is rethrown as an Error that
            // names the catalog file.
            throw Error(Concat(file.file, ": ", error.what()));
        }
        return catalog;
    }

    // A key that is absent keeps its default, so an entry lists only what differs.
    static PictureFacts Read(const YAML::Node& node) {
        PictureFacts facts;
        if (node["density"]) facts.density = node["density"].as<float>();
        if (node["pivot"]) {
            const auto [x, y] = node["pivot"].as<std::array<float, 2>>();
            facts.pivot = {x, y};
        }
        if (node["border"]) {
            const auto [left, bottom, right, top] = node["border"].as<std::array<float, 4>>();
            facts.border = {left, bottom, right, top};
        }
        return facts;
    }

    std::unordered_map<std::string, PictureFacts> facts;
};

PictureFacts FactsOf(const std::string& path) {
    const auto catalog = Resources::Load<PictureCatalog>("Pictures");
    // No catalog and no entry for the path come to the same thing: the default facts.
    return catalog && catalog->facts.contains(path) ? catalog->facts.at(path) : PictureFacts{};
}

}  // namespace

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    const PictureFacts facts = FactsOf(file.path);
    Asset<Sprite> sprite = Of(Resources::Load<Texture>(file.path));
    // `Of` counts one design pixel to each texture pixel, so 200 by 100 pixels at the default
    // density of 2 become 100 by 50.
    sprite->size /= facts.density;
    sprite->pivot = facts.pivot;
    sprite->border = facts.border;
    return sprite;
}

Asset<Sprite> Sprite::Of(Asset<Texture> texture) {
    if (!texture) throw Error("A sprite needs a texture");
    return std::make_shared<Sprite>(Sprite{.name = texture->name, .texture = texture, .size = texture->Size()});
}

}  // namespace wm
