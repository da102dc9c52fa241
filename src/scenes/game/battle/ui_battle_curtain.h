#pragma once

#include "engine/canvas/image.h"
#include "engine/core/component.h"

namespace wm {

/// A black curtain that dims the scene for a moment, so that something can change behind it.
class UIBattleCurtain : public Component {
public:
    /// Runs the action at the darkest moment. While the curtain is down, or without one, nothing happens.
    static void Show(Action onFinishAction);

    void UpdateBackgroundAlpha(float value) { m_BlackMask->m_Color.a = value; }

    Handle<Object> m_UIRoot;
    Handle<Image> m_BlackMask;

protected:
    void OnStart() override;

private:
    Routine Sequence(Action onFinishAction);

    static inline Handle<UIBattleCurtain> mInstance;
};

}  // namespace wm
