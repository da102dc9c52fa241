#pragma once

#include <optional>

#include "engine/core/component.h"

namespace wm {

class Button;
class Image;

/// The three account dialogs, of which one shows at a time over a shared mask: the offer to sign in, the account's
/// menu, and the choice between the cloud copy and the local profile. The template is Account/Popups; a scene's account
/// button calls OnClickAccountEnterBtn.
class UIAccountPopups : public Component {
public:
    static void ShowLoginDialog(float delay);
    static void ShowChooseDataDialog(float delay);
    static void ShowAccountManagementDialog(float delay);
    static void HideLoginDialog();
    static void HideChooseDataDialog();
    static void HideAccountManagementDialog();

    void OnClickAccountEnterBtn();
    void OnLoginDialogLoginBtn();
    void OnLoginDialogClickClose() { HideLoginDialog(); }
    void OnAccountManagementDialogClickClose() { HideAccountManagementDialog(); }
    void OnSyncDataBtnClick();
    void OnViewCloudSaveBtn();
    void OnChangeNickNameBtn();
    void OnSignOutBtnClick();
    void OnDeleteAccountBtnClick();
    void OnChooseDataDialogClickClose();

    Handle<Object> m_UIRoot;
    Handle<Object> m_LoginOkCancelDialog;
    Handle<Object> m_ChooseDataDialog;
    Handle<Object> m_AccountManagementDialog;
    Handle<Button> m_AccountManagementDialogSyncDataBtn;
    Handle<Image> m_BlackMask;

protected:
    void OnStart() override;

private:
    Routine Show(Handle<Object> dialog, Vec3 scale, float delay);
    Routine Hide(Handle<Object> dialog);
    void FadeMask(float alpha);
    void UpdateBlackMask(float value);
    void OnAccountLoginSuccess();
    void OnAccountLoginFailed();

    static inline Handle<UIAccountPopups> mInstance;

    std::optional<double> mLastSyncTime;  ///< On the unscaled clock.
    Vec3 mLoginOkDialogInitScale{1};
    Vec3 mChooseDataDialogInitScale{1};
    Vec3 mAccountManagementDialogInitScale{1};
};

}  // namespace wm
