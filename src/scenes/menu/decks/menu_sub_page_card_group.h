#pragma once

#include "ui/tabs/tab_page_base.h"

namespace wm {

class UICardGroupPage;

/// The tab of the decks.
class MenuSubPage_CardGroup : public TabPageBase {
public:
    void OnShow(const std::string& param) override;
    void OnHide() override;

    Handle<UICardGroupPage> m_CardGroupPage;
};

}  // namespace wm
