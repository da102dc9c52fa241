#pragma once

#include <vector>

#include "engine/core/component.h"

namespace wm {

/// Shows splash logos one after another: each fades in, stays and fades out.
class LogoPlayer : public Component {
public:
    struct Logo {
        Handle<Object> m_LogoObject;
        float m_ShowTime = 2;
    };

    /// Calls the action after the last logo, unless its owner is gone. Without an instance nothing happens.
    static void Play(const Tracked& owner, Action finishAction);
    /// Of every picture and text on the object and its active children.
    static void SetLogoAlpha(Object& logoObj, float alpha);

    std::vector<Logo> m_LogoList;

protected:
    void OnCreate() override { mInstance = this; }
    void OnStart() override;

private:
    Routine ShowAll(Handle<const Tracked> owner, Action finishAction);
    static Routine ShowOne(Logo logo);

    static inline Handle<LogoPlayer> mInstance;
};

}  // namespace wm
