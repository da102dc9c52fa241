#pragma once

#include <cstddef>

#include "ui/dialogs/popup_dlg.h"

namespace wm {

class Label;

/// Tells the player on screen when their saves are in trouble, in whatever scene they are: at start when save files
/// could not be read (which parts, that the files are kept, what to do, and where they are), and once whenever saving
/// keeps failing, with a toast when it works again. It lives among the objects kept across scenes, so that a notice
/// outlasts a change of scene until it has been read.
///
/// A notice waits for a calm moment: a scene that shows messages, settled for a second, with no guide, question, ad,
/// drag or loading under way, and in a level only in the shop once its playback has caught up. So a battle is never
/// covered while it plays, and nothing that the player is in the middle of is cut off. It is a dialog rather than a
/// toast because it asks the player to act outside the game, and a toast may fade before they have read it.
class SaveNotices : public PopupDlg {
public:
    void OnOkBtn();

    Handle<Label> m_Title;
    Handle<Label> m_DlgText;
    Handle<Label> m_Folder;

protected:
    void OnFrame() override;

private:
    enum class ENotice { None, DamagedPages, SavingFails };

    /// Whether a notice may come up now.
    bool IsCalm();
    void Tell(ENotice notice);
    void Fill();

    ENotice mShown = ENotice::None;
    int mShownLanguage = -1;
    /// Damage found later in the run is told too, with what was told before.
    std::size_t mToldDamagedPages = 0;
    /// From the notice until saving works again.
    bool mToldFailing = false;
    float mCalmFor = 0;
};

}  // namespace wm
