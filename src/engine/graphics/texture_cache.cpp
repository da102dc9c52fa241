/*
 * Keeps the device's copies of textures in step with what each frame draws. `Prepare` collects
 * what is missing or out of date into jobs, one for each pair of texture and greyness, paints them
 * on several threads, uploads the results on the calling thread and then drops what has lain idle.
 * A job writes its results into itself, so the workers never touch the map of entries.
 */
#include "engine/graphics/texture_cache.h"

#include <atomic>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace wm {
namespace {

using namespace std::chrono_literals;

// Level 4 has a sixteenth of the picture's width and height.
constexpr int kCoarsestLevel = 4;
/// What is drawn small is often about to grow, so decoding never starts below the level of a 720p screen.
constexpr int kCoarsestDecode = 1;
// In bytes. Going over it refuses nothing; it only shortens the time an idle entry is kept.
constexpr std::size_t kBudget = 32 << 20;

}  // namespace

/// The levels of one texture that a frame lacks.
struct TextureCache::Job {
    // A source may ignore the halvings and paint at full size. The size gives that away, and the
    // levels then start at 0: a job for levels 1 to 4 ends up with five bitmaps, 0 to 4.
    void Run() {
        try {
            Bitmap painted = texture->Pixels(firstLevel);
            if (painted.Width() == texture->Width() && painted.Height() == texture->Height()) firstLevel = 0;
            levels.push_back(grey ? painted.Greyed() : std::move(painted));
            for (int level = firstLevel; level < lastLevel; ++level) levels.push_back(levels.back().Halved());
        } catch (const Error& error) {
            Log::Error(error.what());
            // Levels that could not be painted become empty bitmaps, so that each still gets an
            // entry, which `Prepare` counts on finding.
            levels.resize(lastLevel - firstLevel + 1);
        }
    }

    Asset<Texture> texture;
    bool grey;
    int firstLevel;
    int lastLevel;
    std::vector<Bitmap> levels;
};

TextureCache::Key TextureCache::KeyOf(const DrawList::Quad& quad) {
    // A level may be stretched by a tenth before the finer one is taken.
    int level = 0;
    if (quad.texture->filter == Texture::EFilter::Smooth) {
        // At 0.5 the level is 1, drawn at its own size; at 0.2 it is 2, drawn at 0.8 of its size.
        // A texture with the nearest filter stays at level 0.
        for (float size = quad.magnification; size <= 0.55f && level < kCoarsestLevel; size *= 2) ++level;
    }
    return {quad.texture.get(), quad.paint.grey, level};
}

std::vector<TextureCache::Job> TextureCache::FindMissing(const DrawList& list) const {
    std::vector<Job> jobs;
    for (const DrawList::Quad& quad : list.Quads()) {
        if (!quad.texture) continue;
        const Key key = KeyOf(quad);
        const auto found = mEntries.find(key);
        // An entry made from an older revision counts as missing and is painted again.
        if (found != mEntries.end() && found->second.revision == quad.texture->Revision()) continue;

        auto job = std::find_if(jobs.begin(), jobs.end(), [&](const Job& other) {
            return other.texture == quad.texture && other.grey == key.grey;
        });
        // The range starts inverted, from 1 to 0, and the two lines below widen it to take in the
        // quad's level.
        if (job == jobs.end()) job = jobs.insert(job, {quad.texture, key.grey, kCoarsestDecode, 0});
        job->firstLevel = std::min(job->firstLevel, key.level);
        // Once a level beyond 1 is wanted, all down to the coarsest are made from the same decode:
        // level 2 asks for 1 to 4, while level 0 asks for 0 alone.
        job->lastLevel = std::max(job->lastLevel, key.level > kCoarsestDecode ? kCoarsestLevel : key.level);
    }
    return jobs;
}

std::vector<SDL_Texture*> TextureCache::Prepare(const DrawList& list) {
    // First of all, because a new texture can have the address of a dead one.
    std::erase_if(mEntries, [](const auto& entry) { return entry.second.owner.expired(); });

    std::vector<Job> jobs = FindMissing(list);
    // Jobs that need the main thread go to the back, where no worker reaches them.
    const auto shared =
        std::partition(jobs.begin(), jobs.end(), [](const Job& job) { return !job.texture->NeedsMainThread(); });
    const auto sharedCount = static_cast<std::size_t>(shared - jobs.begin());
    {
        // The counter hands each job to one thread. The workers are declared after it and join as
        // the block ends, so every job is finished before the uploads begin.
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t i = next++; i < sharedCount; i = next++) jobs[i].Run();
        };
        std::vector<std::jthread> workers;
        // The calling thread counts as one, so three shared jobs on eight cores start two workers.
        // A main-thread job adds one more, since the caller is busy with it first. An unknown core
        // count of 0 starts none, and the caller does everything.
        const std::size_t threads =
            std::min<std::size_t>({jobs.size(), sharedCount + 1, std::thread::hardware_concurrency()});
        while (workers.size() + 1 < threads) workers.emplace_back(work);
        std::for_each(shared, jobs.end(), [](Job& job) { job.Run(); });
        work();
    }

    const Clock::time_point now = Clock::now();
    for (Job& job : jobs) {
        int level = job.firstLevel;
        for (Bitmap& pixels : job.levels) {
            // Taking the bitmap out of the job frees its memory as soon as it is uploaded.
            Upload(job.texture, {job.texture.get(), job.grey, level++}, std::exchange(pixels, {}), now);
        }
    }

    std::vector<SDL_Texture*> textures;
    textures.reserve(list.Quads().size());
    for (const DrawList::Quad& quad : list.Quads()) {
        Entry* entry = quad.texture ? &mEntries.at(KeyOf(quad)) : nullptr;
        if (entry) entry->lastDrawn = now;
        textures.push_back(entry ? entry->pixels.get() : nullptr);
    }
    // Must follow the loop above: what this frame draws now has an idle time of zero, so the
    // pointers handed back stay valid.
    DropIdle(now);
    return textures;
}

void TextureCache::Upload(const Asset<Texture>& texture, const Key& key, const Bitmap& pixels, Clock::time_point now) {
    Entry& entry = mEntries[key];
    entry.owner = texture;
    entry.revision = texture->Revision();
    entry.lastDrawn = now;
    entry.bytes = static_cast<std::size_t>(pixels.Pitch()) * pixels.Height();

    int width = 0, height = 0;
    if (entry.pixels) SDL_QueryTexture(entry.pixels.get(), nullptr, nullptr, &width, &height);
    // A device texture has a fixed size, so it is reused only if the new pixels have the same one.
    if (width != pixels.Width() || height != pixels.Height()) entry.pixels.reset();
    // An empty bitmap keeps its entry without a device texture, and `Prepare` gives null for it.
    if (entry.bytes == 0) return;
    if (!entry.pixels) {
        entry.pixels.reset(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height()));
    }
    if (SDL_UpdateTexture(entry.pixels.get(), nullptr, pixels.Data(), pixels.Pitch()) != 0) {
        Log::Error(Concat("Cannot put the picture ", texture->name, " on the device: ", SDL_GetError()));
    }
}

void TextureCache::DropIdle(Clock::time_point now) {
    const auto patience = Bytes() > kBudget ? 2s : 30s;
    std::erase_if(mEntries, [&](const auto& entry) { return now - entry.second.lastDrawn > patience; });
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : mEntries) bytes += entry.bytes;
    return bytes;
}

}  // namespace wm
