#pragma once

#include "engine/core/component.h"

namespace wm {

/// Fades the picture or label of its object in, each time it is enabled.
class FadeIn : public Component {
public:
    float m_FadeInDelay = 0;
    float m_FadeInTime = 1;
    float m_DestColorA = 1;

protected:
    void OnEnable() override { StartRoutine(Fade()); }

private:
    Routine Fade() const;
};

/// Fades the picture or label of its object out when asked, and asks its active children that have a FadeOut.
class FadeOut : public Component {
public:
    /// During a fade it only replaces the action.
    void StartFadeOut(Action finishAction = nullptr);

    float m_FadeOutDelay = 0;
    float m_FadeOutTime = 0;

protected:
    void OnDisable() override;

private:
    Routine Fade();

    Action m_FinishAction;
    bool mFading = false;
};

}  // namespace wm
