#pragma once

#include <string>

#include "engine/core/component.h"

namespace wm {

class TabPageSwitcherBase;

/// One page of a tabbed set. Its object is a full-width rectangle, active only while it is current or sliding out.
class TabPageBase : public Component {
public:
    /// Once, when the switcher starts, before the page is hidden.
    virtual void Init(TabPageSwitcherBase& tabPageSwitcher);
    /// Just activated; `param` is empty for a tap on the tab.
    virtual void OnShow(const std::string& /*param*/) {}
    /// Before it slides out.
    virtual void OnAboutToHide() {}
    /// It has left, and is deactivated next.
    virtual void OnHide() {}

protected:
    Handle<TabPageSwitcherBase> mTabPageSwitcher;
};

}  // namespace wm
