#pragma once

#include <vector>

#include "engine/base/device.h"
#include "engine/core/component.h"
#include "foundation/data/enums.h"

namespace wm {

/// Keeps its object switched off in the builds that it is not meant for.
class EnableFor : public Component {
public:
    /// Whether the object is meant for this build. It hides the component's own switch of that name.
    virtual bool IsEnabled() const = 0;

    bool m_Test = false;  ///< Hides it in the editor anyway, as a preview.

protected:
    void OnStart() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};

class EnableForChannel : public EnableFor {
public:
    bool IsEnabled() const override;

    std::vector<EChannel> m_EnableChannels;
};

class EnableForPlatform : public EnableFor {
public:
    bool IsEnabled() const override;

    std::vector<EPlatform> mEnablePlatforms;
};

}  // namespace wm
