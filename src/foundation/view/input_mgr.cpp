/*
 * Answers queries for named buttons and axes from two sources, simulated presses and the real
 * pointer and keyboard. The setters record simulated presses by name, OnFrame ages them and moves
 * the axis values, and the static queries read the result through the one instance. For a button
 * either source is enough; for an axis a simulated value other than 0 takes precedence.
 */
#include "foundation/view/input_mgr.h"

#include "engine/core/reflection.h"
#include "engine/input/input.h"

namespace wm {
namespace {

// The two functions decide which event is asked for, so one list of names serves held, pressed and
// released alike. An unknown name reads as false.
bool RealButton(const std::string& name, bool (*ofPointer)(), bool (*ofKey)(EKey)) {
    if (name == "Fire1") return ofPointer();
    if (name == "Jump") return ofKey(EKey::Space);
    if (name == "Submit") return ofKey(EKey::Enter);
    return name == "Cancel" && ofKey(EKey::Back);
}

float RealAxis(const std::string& name) {
    const auto between = [](EKey low, EKey high) {
        // Opposite keys held together cancel out: 1 - 1 = 0.
        return static_cast<float>(Input::KeyHeld(high) - Input::KeyHeld(low));
    };
    if (name == "Horizontal") return between(EKey::Left, EKey::Right);
    return name == "Vertical" ? between(EKey::Down, EKey::Up) : 0;
}

}  // namespace

WM_RECORD(InputMgr::AxisInfo, mAxisName, mValue, mPositiveKey, mNagativeKey, mSensitivity, mRecovery);
WM_COMPONENT(InputMgr, Component, axis, SetButtonDown, SetButtonUp, SetDirButtonDown_Up, SetDirButtonDown_Down,
             SetDirButtonDown_Left, SetDirButtonDown_Right, SetDirButtonUp_Up, SetDirButtonUp_Down, SetDirButtonUp_Left,
             SetDirButtonUp_Right);

bool InputMgr::GetButton(const std::string& keyName) {
    // Without an instance the real input is not asked either, and the answer is false. GetAxis
    // differs: it still reads the real keys.
    return mInstance &&
           (IsTriggered(mInstance->mHoldKeyDic, keyName) || RealButton(keyName, Input::PointerHeld, Input::KeyHeld));
}

bool InputMgr::GetButtonDown(const std::string& keyName) {
    return mInstance &&
           (IsTriggered(mInstance->mKeyDownDic, keyName) || RealButton(keyName, Input::PointerDown, Input::KeyDown));
}

bool InputMgr::GetButtonUp(const std::string& keyName) {
    return mInstance &&
           (IsTriggered(mInstance->mKeyUpDic, keyName) || RealButton(keyName, Input::PointerUp, Input::KeyUp));
}

float InputMgr::GetAxis(const std::string& axisName) {
    const AxisInfo* const info = GetAxisInfo(axisName);
    // An unknown axis is logged at each query, yet "Horizontal" and "Vertical" still follow the
    // keyboard.
    if (mInstance && !info) Log::Error("No axis named : " + axisName);
    return info && info->mValue != 0 ? info->mValue : RealAxis(axisName);
}

InputMgr::AxisInfo* InputMgr::GetAxisInfo(const std::string& axisName) {
    if (!mInstance) return nullptr;
    for (AxisInfo& info : mInstance->axis) {
        // The first axis of that name wins. The pointer leads into the vector `axis`, so it must
        // not be kept while axes are added or removed.
        if (info.mAxisName == axisName) return &info;
    }
    return nullptr;
}

void InputMgr::SetButtonDown(const std::string& keyName) {
    // The entries are replaced whole, so a repeated press starts its update count afresh. The held
    // entry stays set until SetButtonUp.
    mHoldKeyDic[keyName] = mKeyDownDic[keyName] = {.mTriggered = true};
}

void InputMgr::SetButtonUp(const std::string& keyName) {
    mKeyUpDic[keyName] = {.mTriggered = true};
    mHoldKeyDic[keyName].mTriggered = false;
}

void InputMgr::OnFrame() {
    for (Keys* keys : {&mKeyDownDic, &mKeyUpDic}) {
        // A press or release outlasts one update and is cleared by the second: the first finds the
        // count at 0 and raises it to 1, the next finds 1 and clears the flag. It is thus seen for
        // a full frame, whether it was set before or after this component's update.
        for (auto& [name, key] : *keys) key.mTriggered = key.mTriggered && key.mUpdateCount++ == 0;
    }
    for (AxisInfo& info : axis) StepAxis(info);
}

bool InputMgr::IsTriggered(const Keys& keys, const std::string& keyName) {
    // A find, unlike [], adds no entry for a name that was never set.
    const auto found = keys.find(keyName);
    return found != keys.end() && found->second.mTriggered;
}

// Moves the value towards 1 or -1 while a direction is held, and back to 0 otherwise. With a
// sensitivity of 3 and frames of 0.1 s it runs 0.3, 0.6, 0.9 and then stops at 1. If both
// directions are held, the positive one wins. A reversal passes through the values in between and
// does not jump.
void InputMgr::StepAxis(AxisInfo& info) {
    const float push = info.mSensitivity * Time::Delta();
    const float recovery = info.mRecovery * Time::Delta();
    float& value = info.mValue;
    if (mHoldDirKeyDic[info.mPositiveKey].mTriggered) {
        value = std::min(value + push, 1.0f);
    } else if (mHoldDirKeyDic[info.mNagativeKey].mTriggered) {
        value = std::max(value - push, -1.0f);
    } else {
        // The bound at 0 keeps a large recovery step from carrying the value over to the other
        // side.
        value = value > 0 ? std::max(value - recovery, 0.0f) : std::min(value + recovery, 0.0f);
    }
}

}  // namespace wm
