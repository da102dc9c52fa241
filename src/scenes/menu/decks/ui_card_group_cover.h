/*
 * Keeps a shared deck and three callbacks, and hands itself to the matching callback when a button
 * is pressed, so that the receiver can read the deck from the cover.
 */
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "profile/card_group_data.h"

namespace wm {

class Image;
class Label;

/// One deck in the list, or, without a deck, the cover that starts a new one.
class UICardGroupCover : public Component {
public:
    using OnClickButtonCallback = std::function<void(UICardGroupCover&)>;

    void Load(CardGroupPtr cardGroupData, OnClickButtonCallback onClickSelectBtn, OnClickButtonCallback onClickEditBtn,
              OnClickButtonCallback onClickAddBtn);
    // Redraws from the deck already held; the callbacks stay as they are.
    void Reload();

    void OnSelectBtn() { Report(m_OnClickSelectBtnCallback); }
    void OnEditBtn() { Report(m_OnClickEditBtnCallback); }
    void OnAddNewBtn() { Report(m_OnClickAddDeckBtnCallback); }

    // Shared with the caller of Load, so a change made to that deck elsewhere shows after Reload.
    // Null stands for no deck.
    CardGroupPtr CardGroupData;

    Handle<Label> m_CardDeckName;
    Handle<Image> m_FrameImage;
    Asset<Sprite> m_FrameSprite_InUse;
    Asset<Sprite> m_FrameSprite_Normal;
    Asset<Sprite> m_FrameSprite_Create;
    Handle<Image> m_DecoImage;
    Asset<Sprite> m_DecoSprite_InUse;
    Asset<Sprite> m_DecoSprite_Normal;
    Asset<Sprite> m_DecoSprite_Create;
    Handle<Object> m_UseBtn;
    Handle<Object> m_EditBtn;
    Handle<Object> m_AddDeckBtn;
    Handle<Object> m_InUseIcon;

private:
    void Report(const OnClickButtonCallback& callback);

    OnClickButtonCallback m_OnClickSelectBtnCallback;
    OnClickButtonCallback m_OnClickEditBtnCallback;
    OnClickButtonCallback m_OnClickAddDeckBtnCallback;
};

}  // namespace wm
