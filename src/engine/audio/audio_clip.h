#pragma once

#include <string>

#include "engine/base/resources.h"

namespace wm {

/// A sound or a piece of music. It stays compressed, in its file, and is decoded as it plays.
class AudioClip {
public:
    static constexpr std::string_view kExtensions[] = {".ogg"};
    static Asset<AudioClip> Load(const ResourceFile& file);
    /// A clip of Ogg Vorbis bytes that have no file of their own.
    static Asset<AudioClip> FromBytes(std::string name, std::string bytes);

    /// In seconds; an Error when the clip is damaged.
    float Length() const;

    std::string name;  ///< The last piece of the path.

private:
    friend class VorbisReader;

    std::string mFile;
    std::string mBytes;
    mutable float mLength = -1;
};

}  // namespace wm
