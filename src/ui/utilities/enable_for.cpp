/*
 * Checks the running build against the list of channels or platforms on start and at each
 * enabling, and switches the object off if it is not listed.
 */
#include "ui/utilities/enable_for.h"

#include "engine/core/reflection.h"
#include "foundation/version_info.h"

namespace wm {

WM_COMPONENT(EnableFor, Component, m_Test);
WM_COMPONENT(EnableForChannel, EnableFor, m_EnableChannels);
WM_COMPONENT(EnableForPlatform, EnableFor, mEnablePlatforms);

void EnableFor::Apply() {
    // It only ever switches off; an empty list matches no build.
    if (!IsEnabled() || (m_Test && Device::IsEditor())) GetObject().SetActive(false);
}

bool EnableForChannel::IsEnabled() const {
    return std::ranges::count(m_EnableChannels, VersionInfo::CurChannel()) > 0;
}

bool EnableForPlatform::IsEnabled() const {
    return std::ranges::count(mEnablePlatforms, Device::Platform()) > 0;
}

}  // namespace wm
