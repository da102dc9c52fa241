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

    /// In seconds; 0 for a damaged clip.
    float Length() const;
    /// Whether the clip cannot be decoded, which is logged once. It then plays as silence that ends at once.
    bool IsDamaged() const;

    std::string name;  ///< The last piece of the path.

private:
    friend class VorbisReader;

    std::string mFile;
    std::string mBytes;
    void Inspect() const;

    mutable float mLength = -1;  ///< Not known yet while below 0.
    mutable bool mDamaged = false;
};

}  // namespace wm
