/*
 * Declares a dialog that is opened and closed through static calls, while its buttons use the
 * instance's methods. The public handles are the scene objects that it fills, and the data fields
 * hold what was shown last.
 */
#pragma once

#include "engine/core/component.h"
#include "scenes/menu/tiles/collectible.h"

namespace wm {

class Animation;
class Image;
class Label;

/// One card with its skill at each level, or one food with its effect.
class UICardInfoDlg : public Component {
public:
    /// Ignored while the dialog is open or closing.
    static void Show(Collectible row);
    static void Hide();

    void OnCloseBtn() { Hide(); }
    void OnUpgradeBtn() { Hide(); }
    void OnClickSoundBtn();
    void OnClickSkillText1() { BringForward(1); }
    void OnClickSkillText2() { BringForward(2); }
    void OnClickSkillText3() { BringForward(3); }

    // Open sets both from the row. They are kept after closing, until the next row replaces them.
    const CardData* CardProto = nullptr;
    const ItemData* ItemProto = nullptr;
    // 0 for a food and for a card that the player lacks.
    int CardLevel = 0;

    Handle<Object> m_UIRoot;
    Handle<Object> m_DlgPanel;
    Handle<Image> m_BlackBg;
    Handle<Image> m_FrameImage;
    Handle<Image> m_CardImage;
    Handle<Image> m_StageImage;
    Handle<Object> m_AttackObj;
    Handle<Label> m_AttackText;
    Handle<Object> m_HpObj;
    Handle<Label> m_HpText;
    Handle<Label> m_NameText;
    Handle<Object> m_SkillTextBg1;
    Handle<Object> m_SkillTextBg2;
    Handle<Object> m_SkillTextBg3;
    Handle<Label> m_SkillDescText1;
    Handle<Label> m_SkillDescText2;
    Handle<Label> m_SkillDescText3;
    Handle<Animation> m_SkillStateAnimator;
    Handle<Object> m_RoleSoundBtn;

protected:
    // Registers the instance and hides the root. Until it has run, Show and Hide do nothing.
    void OnStart() override;

private:
    Routine Open(Collectible row);
    Routine Close();
    // Needs CardProto to be set, as LoadItemInfo needs ItemProto; neither checks it.
    void LoadCardInfo();
    void LoadItemInfo();
    void SetIconGray(bool gray);
    // Takes the number of a text box, 1 to 3, and passes it to the animator.
    void BringForward(int skill);

    static inline Handle<UICardInfoDlg> mInstance;
};

}  // namespace wm
