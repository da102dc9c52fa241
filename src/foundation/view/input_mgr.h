#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace wm {

/// Lets controls on the screen stand in for keys. A query answers from the virtual state while that is active, and
/// else from the real buttons "Fire1" (the pointer), "Jump", "Submit" and "Cancel" and the arrow keys' axes
/// "Horizontal" and "Vertical".
class InputMgr : public Component {
public:
    enum class EDirKey { Left, Right, Up, Down };
    BOOST_DESCRIBE_NESTED_ENUM(EDirKey, Left, Right, Up, Down)

    /// A value from -1 to 1 that two direction keys drive. The positive key wins.
    struct AxisInfo {
        std::string mAxisName;
        float mValue = 0;
        EDirKey mPositiveKey = EDirKey::Left;
        EDirKey mNagativeKey = EDirKey::Left;
        float mSensitivity = 2;  ///< Per second, while a key is held.
        float mRecovery = 2;     ///< Per second, back to 0.
    };

    /// False without an instance. A virtual press or release lasts until the second frame step after it, so that it
    /// is seen whatever the order of the components.
    static bool GetButton(const std::string& keyName);
    static bool GetButtonDown(const std::string& keyName);
    static bool GetButtonUp(const std::string& keyName);
    static float GetAxis(const std::string& axisName);
    static AxisInfo* GetAxisInfo(const std::string& axisName);

    void SetButtonDown(const std::string& keyName);
    void SetButtonUp(const std::string& keyName);
    void SetDirButtonDown(EDirKey dir) { mHoldDirKeyDic[dir] = {.mTriggered = true}; }
    void SetDirButtonUp(EDirKey dir) { mHoldDirKeyDic[dir].mTriggered = false; }

    // For binding in scene files.
    void SetDirButtonDown_Up() { SetDirButtonDown(EDirKey::Up); }
    void SetDirButtonDown_Down() { SetDirButtonDown(EDirKey::Down); }
    void SetDirButtonDown_Left() { SetDirButtonDown(EDirKey::Left); }
    void SetDirButtonDown_Right() { SetDirButtonDown(EDirKey::Right); }
    void SetDirButtonUp_Up() { SetDirButtonUp(EDirKey::Up); }
    void SetDirButtonUp_Down() { SetDirButtonUp(EDirKey::Down); }
    void SetDirButtonUp_Left() { SetDirButtonUp(EDirKey::Left); }
    void SetDirButtonUp_Right() { SetDirButtonUp(EDirKey::Right); }

    std::vector<AxisInfo> axis;

protected:
    void OnCreate() override { mInstance = this; }
    void OnFrame() override;

private:
    struct KeyInfo {
        bool mTriggered = false;
        int mUpdateCount = 0;  ///< The frame steps that a press or release has seen.
    };
    using Keys = std::map<std::string, KeyInfo>;

    static bool IsTriggered(const Keys& keys, const std::string& keyName);
    void StepAxis(AxisInfo& info);

    static inline Handle<InputMgr> mInstance;
    Keys mHoldKeyDic;
    Keys mKeyDownDic;
    Keys mKeyUpDic;
    std::map<EDirKey, KeyInfo> mHoldDirKeyDic;
};

}  // namespace wm
