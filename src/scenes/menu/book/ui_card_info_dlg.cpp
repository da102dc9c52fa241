/*
 * Runs the dialog for one card or food on a single shared instance. Show and Hide check whether
 * the root is active, stop the running routine and start Open or Close, which slide the panel and
 * fade the mask. Open stores the row first, and a frame later draws the face and loads the texts.
 * The root stays active until Close has finished, and that is what marks the dialog as busy.
 */
#include "scenes/menu/book/ui_card_info_dlg.h"

#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "engine/stage/animation.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "profile/global_data.h"
#include "scenes/game/views/ui_tip.h"
#include "scenes/menu/menu_motion.h"
#include "scenes/menu/tiles/card_face.h"
#include "ui/sound/role_voice_mgr.h"

namespace wm {
namespace {

constexpr float kMaskAlpha = 0.8f;
// The panel's local height out of view, where opening starts and closing ends. The resting height
// is 0.
constexpr float kHiddenY = -1000;

std::string Highlighted(TextId description) {
    return UITip::HighlightNumbersAndBuffNames(StringMgr::Get(description), "#1AFFFD", "yellow");
}

std::string SkillText(std::string_view levelName, std::uint32_t skillID) {
    const SkillData* skill = StaticDataMgr::Instance().SkillDataMap.Find(skillID);
    // A skill ID that is not in the data gives an empty text, without the level's name.
    return skill ? Concat(StringMgr::Get(levelName), ": ", Highlighted(skill->Description)) : "";
}

/// The English name, with its translation below it.
std::string NameText(const CardData& card) {
    const std::string& english = StringMgr::Get(card.Name, StringMgr::ELanguage::English);
    if (StringMgr::Language() == StringMgr::ELanguage::English) return english;
    return Concat(english, "\n<size=24><color=grey>", StringMgr::Get(card.Name), "</color></size>");
}

}  // namespace

WM_COMPONENT(UICardInfoDlg, Component, m_UIRoot, m_DlgPanel, m_BlackBg, m_FrameImage, m_CardImage, m_StageImage,
             m_AttackObj, m_AttackText, m_HpObj, m_HpText, m_NameText, m_SkillTextBg1, m_SkillTextBg2, m_SkillTextBg3,
             m_SkillDescText1, m_SkillDescText2, m_SkillDescText3, m_SkillStateAnimator, m_RoleSoundBtn, OnCloseBtn,
             OnUpgradeBtn, OnClickSoundBtn, OnClickSkillText1, OnClickSkillText2, OnClickSkillText3);

void UICardInfoDlg::OnStart() {
    mInstance = this;
    m_UIRoot->SetActive(false);
}

void UICardInfoDlg::Show(Collectible row) {
    // The root is still active during the closing slide, so a request in that time is dropped, not
    // queued.
    if (!mInstance || mInstance->m_UIRoot->IsActiveSelf()) return;
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Open(row));
}

void UICardInfoDlg::Hide() {
    if (!mInstance || !mInstance->m_UIRoot->IsActiveSelf()) return;
    // Stops an Open that is still waiting for its next frame, so it cannot fill the dialog while
    // it closes.
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Close());
}

Routine UICardInfoDlg::Open(Collectible row) {
    // One of the two is null from here on, and the rest of the class tells cards from foods by
    // CardProto. Both are set before the wait, so the sound button already has its card.
    CardProto = row.card;
    ItemProto = row.item;
    CardLevel = CardProto ? GlobalData::PlayerData.GetCardLevel(CardProto->ID) : 0;
    m_UIRoot->SetActive(true);
    FadeMask(*m_BlackBg, 0, kMaskAlpha, 0.5f);
    m_DlgPanel->SetLocalPosition(Vec3(0, kHiddenY, 0));
    Tween::MoveAxis(*m_DlgPanel, EAxis::Y, 0, 0.3f, ESpace::Local).Ease(EEase::OutBack);
    // The slide has begun by now, and the content is drawn one frame after the root was switched
    // on.
    co_await NextFrame();

    CardFace{*m_FrameImage, *m_CardImage, *m_StageImage, *m_AttackObj, *m_AttackText, *m_HpObj, *m_HpText}.Draw(row);
    CardProto ? LoadCardInfo() : LoadItemInfo();
    for (Object* cardsOnly : {m_SkillTextBg1, m_SkillTextBg3, m_RoleSoundBtn})
        SetActive(cardsOnly, CardProto != nullptr);
    // The second text box serves both kinds: a card's level 2 skill or a food's effect.
    m_SkillTextBg2->SetActive(true);
}

Routine UICardInfoDlg::Close() {
    FadeMask(*m_BlackBg, kMaskAlpha, 0, 0.3f);
    Tween::MoveAxis(*m_DlgPanel, EAxis::Y, kHiddenY, 0.3f, ESpace::Local).Ease(EEase::InBack);
    // Must outlast the 0.3 second slide and fade, since switching off the root would cut them
    // short.
    co_await Seconds(0.5f);
    m_UIRoot->SetActive(false);
}

void UICardInfoDlg::LoadCardInfo() {
    m_NameText->m_Text = NameText(*CardProto);
    m_SkillDescText1->m_Text = SkillText("m_1级", CardProto->SkillID1);
    m_SkillDescText2->m_Text = SkillText("m_2级", CardProto->SkillID2);
    m_SkillDescText3->m_Text = SkillText("m_3级", CardProto->SkillID3);
    SetIconGray(CardLevel < 1);
    // A card opens with its first skill in front. A food uses 2 instead, where its only text is.
    BringForward(1);
}

void UICardInfoDlg::LoadItemInfo() {
    m_NameText->m_Text = StringMgr::Get(ItemProto->Name);
    // Removes the skills of a card that was shown before.
    m_SkillDescText1->m_Text = m_SkillDescText3->m_Text = "";
    m_SkillDescText2->m_Text = Highlighted(ItemProto->Description);
    SetIconGray(!GlobalData::PlayerData.HasItem(ItemProto->ID));
    BringForward(2);
}

void UICardInfoDlg::SetIconGray(bool gray) {
    SetImagesGray(m_FrameImage->GetObject(), gray);
}

void UICardInfoDlg::BringForward(int skill) {
    m_SkillStateAnimator->SetInteger("ShowSkill", skill);
}

void UICardInfoDlg::OnClickSoundBtn() {
    // Does nothing for a food, which has no CardProto.
    if (CardProto) RoleVoiceMgr::PlayCardSound(CardProto->ID);
}

}  // namespace wm
