#pragma once

#include <vector>

#include "engine/base/device.h"
#include "engine/core/component.h"

namespace wm {

/// Moves and scales its object on the listed platforms.
class UIAjustForPlatform : public Component {
public:
    Vec3 m_LocalPosDelta;
    float m_ScaleValue = 1;
    std::vector<EPlatform> mForPlatforms;
    bool m_TestTrue = false;  ///< Applies in the editor too, as a preview.

protected:
    void OnStart() override;
};

}  // namespace wm
