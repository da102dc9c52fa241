// Two small components that only the account dialogs' templates use.

#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "services/account/account_prompts.h"
#include "services/account/authentication_mgr.h"
#include "ui/utilities/enable_for.h"

namespace wm {

/// Shows its object only where accounts stay on this machine.
class EnableForLocalService : public EnableFor {
public:
    bool IsEnabled() const override { return AccountPrompts::IsServiceLocal(); }
};

/// Keeps the signed-in account's name in the label on its object.
class AccountNameLabel : public Component {
protected:
    void OnFrame() override {
        if (AuthenticationMgr::HasAccount())
            GetObject().Get<Label>()->m_Text = AuthenticationMgr::GetPlayerDisplayName();
    }
};

WM_COMPONENT(EnableForLocalService, EnableFor);
WM_COMPONENT(AccountNameLabel, Component);

}  // namespace wm
