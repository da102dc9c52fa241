/*
 * Moves the player between three dialogs that share one root and one mask. The static Show and
 * Hide functions reach the live component through mInstance, do nothing while there is none, and
 * start the coroutines that scale a dialog in or out. To change dialogs, a handler starts Hide at
 * once and Show with a delay, so the order rests on timing and not on one coroutine waiting for
 * the other. Login events and the sign-in state in AuthenticationMgr decide which dialog comes
 * next.
 */
#include "services/account/ui_account_popups.h"

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/events/event_mgr.h"
#include "foundation/text/string_mgr.h"
#include "platform/platform.h"
#include "platform/player_accounts.h"
#include "services/account/account_prompts.h"
#include "services/account/authentication_mgr.h"
#include "ui/dialogs/info_tip.h"
#include "ui/dialogs/message_dlg.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {
namespace {

// Seconds for a scale and for a mask fade. Both gaps below must stay longer: Hide switches the
// root off at 0.2 s, and a Show started with it switches the root on again at 0.3 s or 0.35 s.
// With a shorter gap the late switch-off would take the new dialog with it.
constexpr float kScaleTime = 0.2f;
/// One dialog follows another only once that has gone: its hiding ends by switching their common root off.
constexpr float kShortGap = 0.3f;
constexpr float kLongGap = 0.35f;
constexpr double kSecondsBetweenSyncs = 60;

}  // namespace

WM_COMPONENT(UIAccountPopups, Component, m_UIRoot, m_LoginOkCancelDialog, m_ChooseDataDialog, m_AccountManagementDialog,
             m_AccountManagementDialogSyncDataBtn, m_BlackMask, OnClickAccountEnterBtn, OnLoginDialogLoginBtn,
             OnLoginDialogClickClose, OnAccountManagementDialogClickClose, OnSyncDataBtnClick, OnViewCloudSaveBtn,
             OnChangeNickNameBtn, OnSignOutBtnClick, OnDeleteAccountBtnClick, OnChooseDataDialogClickClose);

void UIAccountPopups::OnStart() {
    mInstance = this;
    for (Object* dialog : {m_LoginOkCancelDialog, m_ChooseDataDialog, m_AccountManagementDialog}) {
        H::CheckUIAdapt(*dialog);
        dialog->SetActive(false);
    }
    // Read before the first Show, which sets a dialog's scale to 0 and tweens it up to these
    // values. Read later, a scale could be recorded as 0 and the dialog would not grow back.
    mLoginOkDialogInitScale = m_LoginOkCancelDialog->LocalScale();
    mChooseDataDialogInitScale = m_ChooseDataDialog->LocalScale();
    mAccountManagementDialogInitScale = m_AccountManagementDialog->LocalScale();
    m_UIRoot->SetActive(false);
    EventMgr::AddEventHandler(AuthenticationMgr::kAccountLoginFailed, {this, &UIAccountPopups::OnAccountLoginFailed});
    EventMgr::AddEventHandler(AuthenticationMgr::kAccountLoginSuccess, {this, &UIAccountPopups::OnAccountLoginSuccess});
}

void UIAccountPopups::ShowLoginDialog(float delay) {
    UIAccountPopups* const self = mInstance;
    // A login dialog already on screen is left alone, as another Show would play its opening again
    // from scale 0.
    if (!self || self->m_LoginOkCancelDialog->IsActive()) return;
    self->StartRoutine(self->Show(self->m_LoginOkCancelDialog, self->mLoginOkDialogInitScale, delay));
}

void UIAccountPopups::ShowChooseDataDialog(float delay) {
    UIAccountPopups* const self = mInstance;
    if (self) self->StartRoutine(self->Show(self->m_ChooseDataDialog, self->mChooseDataDialogInitScale, delay));
}

void UIAccountPopups::ShowAccountManagementDialog(float delay) {
    UIAccountPopups* const self = mInstance;
    if (!self) return;
    self->StartRoutine(self->Show(self->m_AccountManagementDialog, self->mAccountManagementDialogInitScale, delay));
}

void UIAccountPopups::HideLoginDialog() {
    if (mInstance) mInstance->StartRoutine(mInstance->Hide(mInstance->m_LoginOkCancelDialog));
}

void UIAccountPopups::HideChooseDataDialog() {
    if (mInstance) mInstance->StartRoutine(mInstance->Hide(mInstance->m_ChooseDataDialog));
}

void UIAccountPopups::HideAccountManagementDialog() {
    if (mInstance) mInstance->StartRoutine(mInstance->Hide(mInstance->m_AccountManagementDialog));
}

Routine UIAccountPopups::Show(Handle<Object> dialog, Vec3 scale, float delay) {
    // The wait comes before any change, so a dialog that is still hiding can finish its own
    // animation.
    co_await Seconds(delay);
    for (Object* each : {m_LoginOkCancelDialog, m_ChooseDataDialog, m_AccountManagementDialog}) {
        each->SetActive(each == dialog);
    }
    m_UIRoot->SetActive(true);
    // OnSyncDataBtnClick disables this button once an upload is confirmed; showing the menu again
    // enables it.
    if (dialog == m_AccountManagementDialog) m_AccountManagementDialogSyncDataBtn->m_Interactable = true;
    dialog->SetLocalScale(0);
    FadeMask(0.8f);
    Tween::Scale(*dialog, scale, kScaleTime).Ease(EEase::OutBack);
}

Routine UIAccountPopups::Hide(Handle<Object> dialog) {
    Tween::Scale(*dialog, 0, kScaleTime).Ease(EEase::InBack);
    FadeMask(0);
    co_await Seconds(kScaleTime);
    dialog->SetActive(false);
    m_UIRoot->SetActive(false);
}

void UIAccountPopups::FadeMask(float alpha) {
    // Starts from the mask's present alpha and not from a fixed end, so the fade begins without a
    // jump.
    Tween::Value(*this, m_BlackMask->m_Color.a, alpha, kScaleTime, [this](float value) { UpdateBlackMask(value); });
}

void UIAccountPopups::UpdateBlackMask(float value) {
    m_BlackMask->m_Color.a = value;
}

void UIAccountPopups::OnClickAccountEnterBtn() {
    if (AuthenticationMgr::IsAnonymousAccount()) {
        ShowLoginDialog(0);
    } else {
        ShowAccountManagementDialog(0);
    }
}

void UIAccountPopups::OnLoginDialogLoginBtn() {
    if (!AuthenticationMgr::HasAccount()) AuthenticationMgr::SignInVornicPlayerAccountsAsync();
}

void UIAccountPopups::OnAccountLoginSuccess() {
    InfoTip::AddSmall(StringMgr::Get("ui_账号登录成功提示"));
    Log::Info("账号登录成功");
    // A login that succeeds without this dialog on screen gives just the message and opens no
    // menu.
    if (!m_LoginOkCancelDialog->IsActive()) return;
    HideLoginDialog();
    ShowAccountManagementDialog(kShortGap);
}

void UIAccountPopups::OnAccountLoginFailed() {
    InfoTip::AddMedium(StringMgr::Get("ui_账号登录失败提示"));
    Log::Info("账号登录失败");
}

void UIAccountPopups::OnChooseDataDialogClickClose() {
    HideChooseDataDialog();
    ShowAccountManagementDialog(kShortGap);
}

void UIAccountPopups::OnSyncDataBtnClick() {
    // Without an account the login dialog replaces the menu; soon after an upload a tip is all
    // that shows; otherwise the player is asked first. With an upload finished at 100 s, a click
    // at 130 s is turned away and one at 160 s goes through, as 60 < 60 is false. Before the first
    // upload mLastSyncTime is empty and holds nothing back.
    if (!AuthenticationMgr::HasAccount()) {
        HideAccountManagementDialog();
        ShowLoginDialog(kLongGap);
    } else if (mLastSyncTime && Time::UnscaledNow() - *mLastSyncTime < kSecondsBetweenSyncs) {
        InfoTip::AddSmall(StringMgr::Get("ui_操作过于频繁提示"));
    } else {
        OkCancelDlg::Show(StringMgr::Get("ui_是否覆盖云端数据提示"), [self = Handle(this)] {
            self->m_AccountManagementDialogSyncDataBtn->m_Interactable = false;
            // The time is taken in the callback and not at the click, so an upload that does not
            // call back starts no waiting period.
            AccountPrompts::UploadProfile(*self, [self] { self->mLastSyncTime = Time::UnscaledNow(); });
        });
    }
}

void UIAccountPopups::OnViewCloudSaveBtn() {
    HideAccountManagementDialog();
    if (AuthenticationMgr::HasAccount()) {
        ShowChooseDataDialog(kLongGap);
    } else {
        ShowLoginDialog(kLongGap);
    }
}

void UIAccountPopups::OnChangeNickNameBtn() {
    AccountPrompts::AskForNickname();
}

void UIAccountPopups::OnSignOutBtnClick() {
    OkCancelDlg::Show(StringMgr::Get("ui_登出账号确认"), [] {
        AuthenticationMgr::SignOut(true);
        // Part of the confirmed action, so declining leaves the menu open.
        HideAccountManagementDialog();
        InfoTip::AddSmall(StringMgr::Get("ui_账号已退出"));
    });
}

void UIAccountPopups::OnDeleteAccountBtnClick() {
    // Confirming signs out and opens the deletion page; the deletion itself is not carried out
    // here.
    OkCancelDlg::Show(StringMgr::Get("ui_删除账号确认"), [self = Handle(this)] {
        AuthenticationMgr::SignOut(true);
        Platform::Current().playerAccounts->OpenDeletionPage().Then(
            *self, [](const Future<>& opening) { Guarded([&] { opening.Get(); }); });
    });
    // Stands outside the confirmed action, unlike in OnSignOutBtnClick, so the menu closes even if
    // the player declines.
    HideAccountManagementDialog();
}

}  // namespace wm
