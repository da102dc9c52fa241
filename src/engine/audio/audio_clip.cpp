/*
 * Makes clips from a file or from bytes in memory, without decoding anything yet. The first call
 * of Length or IsDamaged runs Inspect, which stores the answers to both.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include "engine/audio/vorbis_reader.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm {

Asset<AudioClip> AudioClip::Load(const ResourceFile& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = Split(file.path, "/").back();
    clip->mFile = file.file;
    return clip;
}

Asset<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->mBytes = std::move(bytes);
    return clip;
}

float AudioClip::Length() const {
    if (mLength < 0) Inspect();
    return mLength;
}

bool AudioClip::IsDamaged() const {
    if (mLength < 0) Inspect();
    return mDamaged;
}

void AudioClip::Inspect() const {
    try {
        const float length = VorbisReader(*this).Length();
        // A stored length below 0 would read as "not known yet" and bring on a new inspection at
        // each call, so odd lengths become 0.
        mLength = std::isfinite(length) ? std::max(length, 0.0f) : 0;
    } catch (const Error& error) {
        Log::ErrorOnce(error.what());
        mDamaged = true;
        // Ends the unknown state, so a damaged clip is not opened again.
        mLength = 0;
    }
}

}  // namespace wm
