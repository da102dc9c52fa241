#pragma once

#include "engine/core/component.h"
#include "foundation/helpers/boxed.h"

namespace wm {

class Button;
class Label;

/// Shows the local profile beside the cloud copy and lets the player overwrite one with the other, once for each time
/// that it opens.
class UIAccountChooseDataDlg : public Component {
public:
    void ReloadUIInfomations();
    void OnUseCloudDataBtn();
    void OnUseLocalDataBtn();

    Handle<Button> m_ChooseCloudDataBtn;
    Handle<Button> m_ChooseLocalDataBtn;
    Handle<Label> m_Cloud_Time;
    Handle<Label> m_Cloud_Level;
    Handle<Label> m_Cloud_CardCount;
    Handle<Label> m_Local_Time;
    Handle<Label> m_Local_Level;
    Handle<Label> m_Local_CardCount;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AllowChoice(bool allowed);
    void ShowCloudSummary(const BoxedMap& summary);

    /// Owns the request for the summary, so that one from an earlier opening is not answered.
    std::unique_ptr<Tracked> mSummaryRequest;
};

}  // namespace wm
