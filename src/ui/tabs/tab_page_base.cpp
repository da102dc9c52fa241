/*
 * Stores the switcher for derived pages; an override of Init must call this to have it.
 */
#include "ui/tabs/tab_page_base.h"

#include "engine/core/reflection.h"
#include "ui/tabs/tab_page_switcher_base.h"

namespace wm {

WM_COMPONENT(TabPageBase, Component);

void TabPageBase::Init(TabPageSwitcherBase& tabPageSwitcher) {
    mTabPageSwitcher = &tabPageSwitcher;
}

}  // namespace wm
