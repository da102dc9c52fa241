/*
 * Shows the player's decks as a row of covers with one more at the end for a new deck, and carries
 * out what the deck editor reports. Covers are cloned from a prefab and reused: LoadCardGroupList
 * matches them to the profile's deck list whenever that may have changed. Editing goes through
 * ShowDetailedPage, which gives the editor a copy; saving writes the copy back into the profile,
 * and ReturnToList then refreshes the covers and closes the editor.
 */
#include "scenes/menu/decks/ui_card_group_page.h"

#include "engine/base/format.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/text/string_mgr.h"
#include "profile/global_data.h"
#include "scenes/menu/decks/ui_card_group_cover.h"
#include "scenes/menu/decks/ui_card_group_detail_page.h"
#include "scenes/menu/panels/ui_diamond_count_panel.h"
#include "ui/dialogs/info_tip.h"

namespace wm {

WM_COMPONENT(UICardGroupPage, Component, m_CardGroupListSubPage, m_CardGroupListContentRoot, m_CardGroupCoverPrefab);

void UICardGroupPage::OnStart() {
    // The prefab serves as a pattern for clones and for the layout, and is not itself shown.
    SetActive(m_CardGroupCoverPrefab, false);
}

void UICardGroupPage::OnShow() {
    m_CardGroupListSubPage->SetActive(true);
    LoadCardGroupList();
    if (auto* scrollView = m_CardGroupListContentRoot->GetInParents<ScrollView>()) scrollView->SetHorizontalPosition(0);
    for (int i = 0; i < Count(mCardGroupCoverList); ++i) {
        Object& cover = mCardGroupCoverList[i]->GetObject();
        cover.SetLocalScale(0);
        // Covers pop up from left to right, each 0.05 seconds after the one before; the third,
        // with i = 2, waits 0.1 seconds.
        Tween::Scale(cover, 1, 0.4f).Delay(0.05f * static_cast<float>(i)).Ease(EEase::OutBack);
    }
}

void UICardGroupPage::OnHide() {
    m_CardGroupListSubPage->SetActive(false);
}

void UICardGroupPage::LoadCardGroupList() {
    const std::vector<CardGroupPtr>& decks = GlobalData::PlayerData.CardGroupList;
    // Keeps at least one cover more than there are decks: 3 decks need 4 covers. Covers are not
    // destroyed when decks go away.
    while (mCardGroupCoverList.size() <= decks.size()) {
        mCardGroupCoverList.emplace_back(&Clone(*m_CardGroupCoverPrefab, m_CardGroupListContentRoot));
    }

    const LayoutRect& first = m_CardGroupCoverPrefab->GetObject().EnsureLayout();
    const auto place = [&](int i) {
        // Covers stand 1.2 widths apart, which leaves a gap of a fifth of a width. Index 0 gives
        // the prefab's own position.
        return first.AnchoredPosition() + Vec2(first.Size().x * 1.2f * static_cast<float>(i), 0);
    };
    for (int i = 0; i < Count(mCardGroupCoverList); ++i) {
        UICardGroupCover& cover = *mCardGroupCoverList[i];
        const CardGroupPtr deck = InRange(decks, i) ? decks[i] : nullptr;
        LoadCover(cover, deck ? Concat("CardGroupCover_", i) : "CardGroupCover_New", deck);
        cover.GetObject().EnsureLayout().SetAnchoredPosition(place(i));
        // The index equal to the deck count is the cover for a new deck, so it stays active. After
        // going from 3 decks to 2, index 2 is that cover and index 3 is switched off.
        SetActive(&cover, i <= Count(decks));
    }
    LayoutRect& content = m_CardGroupListContentRoot->EnsureLayout();
    // The width reaches the place after the last cover. With the first cover at x 60, a width of
    // 100 and 3 decks, it is 60 + 120 * 4 = 540.
    content.SetSize({place(Count(decks) + 1).x, content.Size().y});
}

// Guides find a cover and its edit button by these names.
void UICardGroupPage::LoadCover(UICardGroupCover& cover, const std::string& name, const CardGroupPtr& deck) {
    cover.GetObject().SetName(name);
    cover.m_EditBtn->SetName(name + "_EditBtn");
    cover.Load(deck, std::bind_front(&UICardGroupPage::OnClickCardGroupCoverSelectBtn, this),
               std::bind_front(&UICardGroupPage::OnClickCardGroupCoverEditBtn, this),
               std::bind_front(&UICardGroupPage::OnClickCardGroupCoverAddBtn, this));
}

void UICardGroupPage::ReloadCardGroup(std::string_view cardGroupID) {
    // A deck that was never stored has no UID, and so no cover to redraw.
    if (cardGroupID.empty()) return;
    for (const Handle<UICardGroupCover>& cover : mCardGroupCoverList) {
        if (cover->CardGroupData && cover->CardGroupData->UID == cardGroupID) return cover->Reload();
    }
}

void UICardGroupPage::OnClickCardGroupCoverSelectBtn(UICardGroupCover& cover) {
    // Has to be read before SetCurrentCardGroup changes the answer. Both covers are redrawn
    // afterwards, as one gains the in-use look and the other loses it.
    const CardGroupPtr previous = GlobalData::PlayerData.GetCurrentCardGroup();
    if (!cover.CardGroupData || cover.CardGroupData == previous) return;
    GlobalData::PlayerData.SetCurrentCardGroup(cover.CardGroupData->UID);
    cover.Reload();
    if (previous) ReloadCardGroup(previous->UID);
}

void UICardGroupPage::OnClickCardGroupCoverEditBtn(UICardGroupCover& cover) {
    ShowDetailedPage(cover.CardGroupData);
}

void UICardGroupPage::OnClickCardGroupCoverAddBtn(UICardGroupCover&) {
    ShowDetailedPage(nullptr);
}

CardGroupPtr UICardGroupPage::MakeCardGroupDataCopy(const CardGroupPtr& deck) {
    return deck ? std::make_shared<CardGroupData>(*deck) : std::make_shared<CardGroupData>("");
}

void UICardGroupPage::ShowDetailedPage(const CardGroupPtr& cardGroupData) {
    const CardGroupPtr copy = MakeCardGroupDataCopy(cardGroupData);
    // The callback shares the copy with the editor, so it sees the edits made up to the moment of
    // the report. The page is held by handle, and a report that arrives after the page is gone is
    // dropped.
    UICardGroupDetailPage::Show(cardGroupData, copy, [page = Handle(this), copy](std::string_view operation) {
        if (!page) return;
        if (operation == UICardGroupDetailPage::kSave) {
            page->SaveCardGroup(copy);
        } else if (operation == UICardGroupDetailPage::kDelete) {
            page->DeleteCardGroup(*copy);
        } else if (operation == UICardGroupDetailPage::kCancel) {
            page->ReloadCardGroup(copy->UID);  // It may have been renamed all the same.
            UICardGroupDetailPage::Hide();
        }
    });
    UIDiamondCountPanel::Hide();
}

void UICardGroupPage::SaveCardGroup(const CardGroupPtr& copy) {
    PlayerData& player = GlobalData::PlayerData;
    // The missing UID marks a new deck. It gets its id before it joins the profile, and the copy
    // itself becomes the stored deck.
    if (copy->UID.empty()) {
        copy->UID = CardGroupData::GetNewID();
        copy->IsCurrent = false;
        player.AddCardGroup(copy);
    } else {
        const CardGroupPtr stored = player.GetCardGroup(copy->UID);
        if (!stored) return;
        // Must come before the assignments below, which would make the two equal. When nothing
        // differs, the database is not written.
        if (CompareTwoCardGroupDatas(copy, stored)) return InfoTip::AddSmall(StringMgr::Get("ui_tip_保存成功"));
        // The fields are copied into the stored object instead of replacing it, because the covers
        // share that object. IsCurrent is left out, as the editor does not change it.
        stored->Name = copy->Name;
        stored->Cards = copy->Cards;
        stored->Items = copy->Items;
        player.SaveToDB();
    }
    ReturnToList("ui_tip_保存成功");
}

void UICardGroupPage::DeleteCardGroup(const CardGroupData& copy) {
    // A new deck is not in the profile yet, so dropping it takes no more than closing the editor.
    if (copy.UID.empty()) return UICardGroupDetailPage::Hide();
    if (!GlobalData::PlayerData.GetCardGroup(copy.UID)) return;
    GlobalData::PlayerData.RemoveCardGroup(copy.UID);
    ReturnToList("ui_tip_删除成功");
}

// Takes the key of the toast's text, not the text itself.
void UICardGroupPage::ReturnToList(std::string_view toast) {
    LoadCardGroupList();
    UICardGroupDetailPage::Hide();
    InfoTip::AddSmall(StringMgr::Get(toast));
}

bool UICardGroupPage::CompareTwoCardGroupDatas(const CardGroupPtr& data1, const CardGroupPtr& data2) {
    // Two nulls are equal; a null and a deck are not.
    if (!data1 || !data2) return data1 == data2;
    // Taking a card out and putting it back may change its place in the set, so the ids are
    // compared without regard to order. Sets of different size are unequal.
    return data1->UID == data2->UID && data1->Name == data2->Name && data1->IsCurrent == data2->IsCurrent &&
           std::ranges::is_permutation(data1->Cards, data2->Cards) &&
           std::ranges::is_permutation(data1->Items, data2->Items);
}

}  // namespace wm
