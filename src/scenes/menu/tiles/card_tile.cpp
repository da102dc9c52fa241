/*
 * Draws one card or food and sorts a press on it into tap, hold or drag. Pressing starts a 0.3 s
 * timer: a release before it ends may be a tap, while its end starts a hold unless a drag has
 * begun. Drag events go on to the surrounding scroll view. Drawing, disabling, a new press and a
 * release all pass through EndPress, which also ends a hold.
 */
#include "scenes/menu/tiles/card_tile.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "scenes/game/views/ui_tip.h"
#include "scenes/menu/tiles/card_face.h"

namespace wm {
namespace {

constexpr float kHoldSeconds = 0.3f;
/// In screen pixels.
constexpr float kTapReach = 100;

}  // namespace

WM_COMPONENT(CardTile, Component, m_FrameImage, m_Image, m_StageImage, m_NameText, m_AtkObj, m_AttackText, m_HpObj,
             m_HpText);

Collectible CardTile::Row() const {
    if (CardProto) return *CardProto;
    if (ItemProto) return *ItemProto;
    throw Error("The tile shows nothing yet");
}

void CardTile::Draw(Collectible row, bool gray) {
    // Must precede the change of row, so that a hold callback told of the end still sees the row
    // it was started with.
    EndPress();
    CardProto = row.card;
    ItemProto = row.item;
    GetObject().SetName("Tile_" + (CardProto ? CardProto->ImageName : ItemProto->ImageName));
    m_NameText->m_Text = StringMgr::Get(CardProto ? CardProto->Name : ItemProto->Name);
    CardFace{*m_FrameImage, *m_Image, *m_StageImage, *m_AtkObj, *m_AttackText, *m_HpObj, *m_HpText}.Draw(row);
    SetGray(gray);
}

void CardTile::SetGray(bool gray) {
    SetImagesGray(GetObject(), gray);
}

void CardTile::OnClicked() {
    if (mOnClickCallback) mOnClickCallback(*this);
}

void CardTile::OnHoldElement(CardTile& tile, bool isHolding) {
    if (!isHolding) return UITip::Hide();
    UITip::QueuedTip tip;
    tip.MainImage = tile.m_Image->m_Sprite;
    tip.Stage = tile.Row().Stage();
    tip.CardPositon = tile.GetObject().Position();
    if (const CardData* card = tile.CardProto) {
        tip.Title = UITip::GetCardName(card);
        tip.Text = UITip::GetSkillText(StaticDataMgr::Instance().SkillDataMap.Find(card->SkillID1));
        tip.FlipX = true;
        tip.CardProtoID = card->ID;
    } else {
        tip.Title = StringMgr::Get(tile.ItemProto->Name);
        tip.Text = UITip::GetItemDescription(tile.ItemProto);
    }
    UITip::Show(std::move(tip));
}

void CardTile::OnPointerDown(const PointerEvent&) {
    EndPress();
    mIsScrolling = false;
    // After a drag has begun this passes false, which changes nothing, so no callback runs.
    mPress = DelayCall(kHoldSeconds, [this] { SetHolding(!mIsScrolling); });
}

void CardTile::OnBeginDrag(const PointerEvent& event) {
    mIsScrolling = true;
    PassOn(&IDragHandler::OnBeginDrag, event);
}

void CardTile::OnPointerUp(const PointerEvent& event) {
    // Has to be worked out before EndPress stops the timer. A release after 0.2 s and 40 pixels
    // away is a tap; one after 0.4 s, or 100 pixels away, is not.
    const bool tapped =
        mPress.IsRunning() && !event.cancelled && Length(event.position - event.pressPosition) < kTapReach;
    EndPress();
    if (tapped) OnClicked();
}

void CardTile::EndPress() {
    mPress.Stop();
    SetHolding(false);
}

void CardTile::SetHolding(bool holding) {
    // The callback hears only of changes, so EndPress may be called at any time without reporting
    // an end twice.
    if (std::exchange(mIsHolding, holding) != holding && mOnHoldCallback) mOnHoldCallback(*this, holding);
}

void CardTile::PassOn(void (IDragHandler::*step)(const PointerEvent&), const PointerEvent& event) const {
    if (IDragHandler* scrollView = GetObject().GetInParents<ScrollView>()) (scrollView->*step)(event);
}

}  // namespace wm
