#pragma once

#include <string>
#include <vector>

#include "engine/stage/animation_clip.h"

namespace wm {

/// Plays key-frame clips, one at a time, on its object and those below it. A clip that is cut short, by another or
/// by deactivation, leaves its properties as they are at its end.
class Animation : public Component {
public:
    /// From its start, and after activation if the object is inactive. False when there is no such clip.
    bool Play(const std::string& clip);
    void Stop();
    bool HasClip(const std::string& clip) const;
    bool IsPlaying() const { return mPlaying != nullptr; }
    bool IsPlaying(const std::string& clip) const { return mPlaying && mPlaying->name == clip; }

    /// Enters a state: plays the clip named "<parameter>=<value>", unless that is the state already.
    void SetInteger(const std::string& parameter, int value);

    std::vector<AnimationClip> m_Clips;
    std::string m_PlayOnEnable;
    float m_Speed = 1;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    const AnimationClip* FindClip(const std::string& name) const;
    /// Leaves alone the properties that `next` takes over.
    void Finish(const AnimationClip* next);
    void Sample();

    const AnimationClip* mPlaying = nullptr;
    std::vector<AnimationTrack::Value> mStartValues;
    std::string mLastPlayed;
    float mTime = 0;
};

}  // namespace wm
