#pragma once

#include <vector>

#include "engine/core/component.h"

namespace wm {

class Button;

/// Keeps a screen's offers of a rewarded video in step with whether one is ready.
class RewardAdStateResponsor : public Component {
public:
    float m_CheckInterval = 1;
    std::vector<Handle<Object>> 广告可用时关闭的对象;    ///< Shown only while none is ready.
    std::vector<Handle<Object>> 广告可用时显示的对象;    ///< Shown only while one is.
    std::vector<Handle<Button>> 广告可用时可点击的按钮;  ///< Clickable only while one is.

protected:
    void OnFrame() override;

private:
    float mTimer = 0;
};

}  // namespace wm
