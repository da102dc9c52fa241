#pragma once

#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/toggle.h"

namespace wm {

/// A choice of one text among several. A tap opens the list over everything else; a choice or a tap elsewhere closes
/// it.
class Dropdown : public Control {
public:
    /// Raises the event if that is a change. Assigning `m_Value` changes it silently.
    void SetValue(int index);
    void Open();
    void Close();
    bool IsOpen() const { return mBlocker; }

    void OnPointerClick(const PointerEvent&) override;

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Handle<Label> m_Caption;
    Handle<Object> m_List;  ///< Active while it is open.
    /// Inactive, inside the list, with a label below it. Each option gets a copy "Option_<index>" beside it, which a
    /// GridLayout on their parent arranges.
    Handle<Toggle> m_Item;
    Signal<int> m_OnValueChanged;

protected:
    void OnStart() override { ShowCaption(); }
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void ShowCaption();
    void AddOption(int index);

    Handle<Object> mBlocker;
    std::vector<Handle<Object>> mOptions;
};

}  // namespace wm
