#pragma once

#include <SDL.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace wm {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using DeviceTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// The renderer's copies of textures on the device. A texture is kept at the levels that were drawn (level n is the
/// picture halved n times), so that a small picture is neither grainy nor takes the memory of a large one, and is
/// dropped when it has not been drawn for a while.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : mRenderer(renderer) {}

    /// Brings in what the list needs, decoding on every core, and drops what is stale. Gives each quad's device
    /// texture: null for a plain quad, and for a damaged picture, which is logged once.
    std::vector<SDL_Texture*> Prepare(const DrawList& list);
    std::size_t Bytes() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Key {
        const Texture* texture;
        bool grey;
        int level;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::weak_ptr<Texture> owner;
        std::uint32_t revision = 0;
        DeviceTexture pixels;
        std::size_t bytes = 0;
        Clock::time_point lastDrawn;
    };
    struct Job;

    static Key KeyOf(const DrawList::Quad& quad);
    std::vector<Job> FindMissing(const DrawList& list) const;
    void Upload(const Asset<Texture>& texture, const Key& key, const Bitmap& pixels, Clock::time_point now);
    void DropIdle(Clock::time_point now);

    SDL_Renderer* mRenderer;
    std::map<Key, Entry> mEntries;
};

}  // namespace wm
