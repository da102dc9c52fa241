#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace wm {

class SpriteRenderer;

/// Tints the whole screen for a while, with an optional effect and sound, so that something can be changed unseen. It
/// lives on an object that is kept across scenes.
class ScreenSwitchBlackout : public Component {
public:
    /// Calls the action as the tint begins to lift, unless its owner is gone. Ignored while a show runs.
    static void Show(const Tracked& owner, float time, Action actionWhenFinished);
    static void Stop();

    /// How it makes its sound. The sound manager stands above it, so start-up sets this.
    static inline std::function<void(std::string_view sfxName, float volume, bool loop)> PlaySoundEffect;

    Handle<SpriteRenderer> m_BlackMask;
    Handle<Object> m_EffectPrefab;
    float m_EffectTime = 0;
    float m_EffectDelayTime = 0;
    std::string m_SoundEffectRefName;

protected:
    void OnCreate() override { mInstance = this; }
    void OnStart() override;

private:
    Routine ShowProcess(Handle<const Tracked> owner, float time, Action actionWhenFinished);
    void CreateEffect();
    /// Stands in front of the main camera.
    void ResetPosition();
    void SetTint(Color color) const;

    static inline Handle<ScreenSwitchBlackout> mInstance;
    Job mShowProcess;
    Handle<Object> mEffectObj;
};

}  // namespace wm
