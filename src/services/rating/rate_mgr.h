#pragma once

#include "engine/core/component.h"

namespace wm {

/// Decides when to ask for a store rating: after five levels, at most once a launch and once a day. A scene may also
/// give it a Yes/No panel of its own.
class RateMgr : public Component {
public:
    /// The continuation runs at once when no prompt is due, and else a second later if the scene is still there.
    static void CheckAndShow(Action onFinishAction = nullptr);

    void Init();
    void ShowRateDialog();
    void OnYesBtn();
    void OnNoBtn();

    static inline bool mShowedThisLaunch = false;

    Handle<Object> m_UIRoot;
    Handle<Object> m_Panel;

protected:
    void OnEnable() override { mInstance = this; }
    void OnDisable() override { mInstance = nullptr; }
    void OnStart() override { Init(); }

private:
    void Finish();

    static inline Handle<RateMgr> mInstance;

    Action mOnFinishAction;
    bool mInitialized = false;
};

}  // namespace wm
