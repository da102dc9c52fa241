// The motions of the guide's hands, which scene files put on them.

#include "engine/core/reflection.h"
#include "ui/guide/find_by_names.h"
#include "ui/motion/steps.h"

namespace wm {

/// Shows a drag: each time it is enabled it travels from one object to another a few times, and then hides.
class UIMovingHand : public Component {
public:
    Handle<Object> m_FromObject;
    std::string m_FromObjectName;  ///< Without an object; "a|b" is the first that is active.
    Handle<Object> m_ToObject;
    std::string m_ToObjectName;
    int m_MoveCount = 3;

protected:
    void OnEnable() override {
        if (!m_FromObject) m_FromObject = FindByNames(m_FromObjectName);
        if (!m_ToObject) m_ToObject = FindByNames(m_ToObjectName);
        if (m_FromObject && m_ToObject) StartRoutine(Move(m_FromObject->Position(), m_ToObject->Position()));
    }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Move(Vec3 from, Vec3 to) const {
        for (int pass = 0; pass < m_MoveCount && from != to; ++pass) {
            co_await Glide(&GetObject(), &Object::SetPosition, from, to, 1);
        }
        GetObject().SetActive(false);
    }
};
WM_COMPONENT(UIMovingHand, Component, m_FromObject, m_FromObjectName, m_ToObject, m_ToObjectName, m_MoveCount);

/// Pulses its object by a twentieth of its scale either way.
class GuideHandScaleAnimator : public Component {
protected:
    void OnStart() override {
        mOriginScale = mCurrentScale = GetObject().LocalScale().x;
        mScaleSpeed = 0.5f * mOriginScale;
    }

    void OnFrame() override {
        const float low = 0.95f * mOriginScale;
        const float high = 1.05f * mOriginScale;
        mCurrentScale = std::min(std::max(mCurrentScale + mScaleSpeed * Time::Delta(), low), high);
        if (mCurrentScale == (mScaleSpeed > 0 ? high : low)) mScaleSpeed = -mScaleSpeed;
        GetObject().SetLocalScale(mCurrentScale);
    }

private:
    float mOriginScale = 1;
    float mCurrentScale = 1;
    float mScaleSpeed = 1;
};
WM_COMPONENT(GuideHandScaleAnimator, Component);

}  // namespace wm
