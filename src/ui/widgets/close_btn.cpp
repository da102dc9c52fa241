#include "engine/canvas/button.h"
#include "engine/core/reflection.h"

namespace wm {

/// Makes its object's button switch a panel off.
class CloseBtn : public Component {
public:
    Handle<Object> m_PanelToClose;

protected:
    void OnStart() override {
        if (auto* button = GetObject().Get<Button>())
            button->m_OnClick.Add(*this, [this] { SetActive(m_PanelToClose, false); });
    }
};
WM_COMPONENT(CloseBtn, Component, m_PanelToClose);

}  // namespace wm
