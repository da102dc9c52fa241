#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_reader.h"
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
    if (mLength < 0) mLength = VorbisReader(*this).Length();
    return mLength;
}

}  // namespace wm
