/*
 * Drives one clip at a time over its tracks. `Play` finishes the old clip, records each track's
 * current value and restarts the clock; `OnFrame` advances it and samples, and at the end stops or
 * goes back to a looping idle clip. `mPlaying` points into `m_Clips`, so that vector must not
 * change during play.
 */
#include "engine/stage/animation.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(Animation, Component, m_Clips, m_PlayOnEnable, m_Speed, Play, Stop);

const AnimationClip* Animation::FindClip(const std::string& name) const {
    const auto found = std::ranges::find(m_Clips, name, &AnimationClip::name);
    return found == m_Clips.end() ? nullptr : &*found;
}

bool Animation::HasClip(const std::string& clip) const {
    return FindClip(clip) != nullptr;
}

bool Animation::Play(const std::string& clip) {
    const AnimationClip* next = FindClip(clip);
    if (!next) return false;
    Finish(next);
    mPlaying = next;
    mLastPlayed = clip;
    mTime = 0;
    mStartValues.clear();
    // One value for each track, in the same order, because `Sample` pairs them by index.
    for (const AnimationTrack& track : next->tracks) mStartValues.push_back(track.Current());
    if (IsActiveAndEnabled()) Sample();
    return true;
}

void Animation::Stop() {
    Finish(nullptr);
}

void Animation::SetInteger(const std::string& parameter, int value) {
    // For "mood" and 2 this is "mood=2". `mLastPlayed` outlives the clip, so a state whose clip
    // has ended does not start again.
    const std::string state = Format("{0}={1}", parameter, value);
    if (state != mLastPlayed) Play(state);
}

void Animation::OnEnable() {
    // A clip chosen while the object was inactive takes precedence over the default one.
    mPlaying ? Sample() : void(Play(m_PlayOnEnable));
}

void Animation::OnFrame() {
    if (!mPlaying) return;
    mTime += Time::Delta() * m_Speed;
    // Keeps the overshoot: 2.1 in a clip of length 2 goes on at 0.1.
    if (mPlaying->loop && mPlaying->length > 0) mTime = std::fmod(mTime, mPlaying->length);
    if (mTime < mPlaying->length) return Sample();

    Stop();
    // A name with '=' is a state and holds its last pose instead of giving way to the idle clip.
    const bool wasState = mLastPlayed.find('=') != std::string::npos;
    if (const AnimationClip* idle = FindClip(m_PlayOnEnable); idle && idle->loop && !wasState) Play(idle->name);
}

void Animation::Finish(const AnimationClip* next) {
    // Cleared before any track is applied, so a callback that calls `Stop` finds nothing left to
    // finish.
    const AnimationClip* clip = std::exchange(mPlaying, nullptr);
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        const auto same = [&](const AnimationTrack& other) {
            return other.target == track.target && other.property == track.property;
        };
        // At the clip's full length each track gives its last key, so the empty start value goes
        // unused.
        if (!next || std::ranges::none_of(next->tracks, same)) track.Apply(clip->length, {});
    }
}

// A track that switches an object on or off runs callbacks, which may end the clip.
void Animation::Sample() {
    const AnimationClip* clip = mPlaying;
    for (std::size_t i = 0; mPlaying == clip && i < clip->tracks.size(); ++i) {
        clip->tracks[i].Apply(mTime, mStartValues[i]);
    }
}

}  // namespace wm
