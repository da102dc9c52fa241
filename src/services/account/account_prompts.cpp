/*
 * Gathers what the account screens ask and tell the player, leaving the work to the managers
 * behind them. A text can gain a note when the accounts are local, a nickname goes from the input
 * dialog to `AuthenticationMgr`, and a profile goes from `GlobalData` to `CloudSaveMgr`, whose
 * answer returns as a toast.
 */
#include "services/account/account_prompts.h"

#include "engine/base/log.h"
#include "foundation/text/string_mgr.h"
#include "platform/platform.h"
#include "platform/player_accounts.h"
#include "profile/global_data.h"
#include "services/account/authentication_mgr.h"
#include "services/account/cloud_save_mgr.h"
#include "ui/dialogs/info_tip.h"
#include "ui/dialogs/text_input_dlg.h"

namespace wm::AccountPrompts {

bool IsServiceLocal() {
    return Platform::Current().playerAccounts && Platform::Current().playerAccounts->IsLocal();
}

std::string SignInOffer(std::string_view refName) {
    const std::string& offer = StringMgr::Get(refName);
    return IsServiceLocal() ? offer + "<size=40%>\n \n</size><size=70%>" + StringMgr::Get("account_local") + "</size>"
                            : offer;
}

void AskForNickname(const Action& then) {
    constexpr int kMinLength = 3;
    const auto rename = [then](const std::string& newName) {
        // The job is not awaited, so `then` runs while the renaming may still be on its way and
        // must not count on the new name.
        AuthenticationMgr::SetPlayerNicknameAsync(newName);
        RunIfSet(then);
    };
    TextInputDlg::Show(StringMgr::Get("ui_昵称输入提示"), AuthenticationMgr::GetPlayerDisplayName(), kMinLength,
                       AuthenticationMgr::kMaxNicknameLength, rename, then);
}

void UploadProfile(const Tracked& owner, const Action& onSaved) {
    if (GlobalData::IsDamaged()) {
        // Part of the profile plays from its defaults, and the cloud copy may be all that is left of it.
        Log::Warning("The cloud copy is kept, because part of the profile could not be read");
        return InfoTip::AddMedium(StringMgr::Get("cloud_upload_kept"));
    }
    CloudSaveMgr::SaveDataAsync(owner, GlobalData::SaveToCloudDataFormat(), [onSaved](bool success) {
        InfoTip::AddSmall(StringMgr::Get(success ? "ui_数据保存到云端成功" : "ui_数据保存到云端失败"));
        // `onSaved` stands for a copy that reached the cloud: a failed upload or a damaged profile
        // does not run it.
        if (success) RunIfSet(onSaved);
    });
}

}  // namespace wm::AccountPrompts
