/*
 * Runs the deck editor on a working copy. Show opens the single instance and Load fills it; taps
 * on tiles then add or remove ids in the copy and refresh the stage dots and the save button.
 * Save, delete and cancel are reported as an operation name to the callback given to Show, which
 * is expected to call Hide. Renaming is the exception: it writes to the stored deck and the
 * database directly.
 */
#include "scenes/menu/decks/ui_card_group_detail_page.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "profile/global_data.h"
#include "scenes/menu/decks/stage_quota.h"
#include "scenes/menu/decks/ui_card_group_element.h"
#include "ui/dialogs/info_tip.h"
#include "ui/dialogs/message_dlg.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {
namespace {

bool IsNameTaken(const std::string& name) {
    return std::ranges::any_of(GlobalData::PlayerData.CardGroupList,
                               [&](const CardGroupPtr& deck) { return deck->Name == name; });
}

// Tries 1, 2, 3 and so on after the default text. With numbers 1 and 2 taken, the result ends in
// 3. The list of decks is finite, so the loop ends.
std::string FreeDefaultName() {
    for (int number = 1;; ++number) {
        std::string name = Concat(StringMgr::Get("ui_cardgroup_卡组默认名称"), number);
        if (!IsNameTaken(name)) return name;
    }
}

/// The player's cards, and then the foods.
Collectibles OwnedRows() {
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    Collectibles rows;
    for (const auto& [id, level] : GlobalData::PlayerData.GameCardLevelMap) {
        const CardData* card = tables.CardDataMap.Find(id);
        if (!card) Log::Error(Concat("找不到卡牌配置数据：", id));
        // An id missing from the table is logged and left out, and so is a card whose level is 0.
        if (card && level != 0) rows.emplace_back(*card);
    }
    for (const std::uint32_t id : GlobalData::PlayerData.UnlockedGameItems) {
        const ItemData* item = tables.ItemDataMap.Find(id);
        if (!item) Log::Error(Concat("找不到道具配置数据：", id));
        if (item) rows.emplace_back(*item);
    }
    return rows;
}

}  // namespace

WM_RECORD(UICardGroupDetailPage::StageDotList, m_StageCardDots, m_StageItemDots, m_StateText);
WM_COMPONENT(UICardGroupDetailPage, TileGrid, m_UIRoot, m_Panel, m_NameInput, m_ModifyNameButton, m_DeleteButton,
             m_SaveButton, m_StageDotList, m_StageCardItemDotSprite_Empty_MustHave,
             m_StageCardItemDotSprite_Empty_Optional, m_StageCardItemDotSprite_Selected, m_StageDotStateTextColor_Ready,
             m_StageDotStateTextColor_NotReady, OnClickSaveBtn, OnClickDeleteBtn, OnClickCancelBtn, OnClickModiyNameBtn,
             OnNameInputValueChanged);

void UICardGroupDetailPage::OnStart() {
    TileGrid::OnStart();
    mInstance = this;
    H::CheckUIAdapt(*m_Panel);
    m_UIRoot->SetActive(false);
}

void UICardGroupDetailPage::Show(CardGroupPtr originalCardGroupData, CardGroupPtr cardGroupDataCopy,
                                 FinishAction onFinishAction) {
    // Hide leaves the root active for one more frame, so a Show during that frame is ignored too.
    // Nothing happens before OnStart has set mInstance.
    if (!mInstance || mInstance->m_UIRoot->IsActiveSelf()) return;
    mInstance->m_UIRoot->SetActive(true);
    mInstance->Load(std::move(originalCardGroupData), std::move(cardGroupDataCopy), std::move(onFinishAction));
}

void UICardGroupDetailPage::Hide() {
    if (!mInstance || !mInstance->m_UIRoot->IsActiveSelf()) return;
    // Ends an earlier Close that is still waiting for its frame, so two never run side by side.
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Close());
}

Routine UICardGroupDetailPage::Close() {
    // The scroll position is reset while the root is still active, and the frame in between comes
    // before it is switched off. The next opening therefore starts from the top of the list.
    m_ScrollView->SetVerticalPosition(1);
    co_await NextFrame();
    m_UIRoot->SetActive(false);
}

void UICardGroupDetailPage::Load(CardGroupPtr original, CardGroupPtr copy, FinishAction onFinishAction) {
    OriginalCardGroupDataData = std::move(original);
    CardGroupDataCopy = std::move(copy);
    mOnFinishAction = std::move(onFinishAction);
    // A new deck has no original, so there is nothing to delete.
    m_DeleteButton->m_Interactable = OriginalCardGroupDataData != nullptr;
    // The name has to be set before LoadCardGroupInfos copies it into the input field. Likewise,
    // the working copy must be in place before LoadElements, since FillTile reads it.
    if (!OriginalCardGroupDataData) CardGroupDataCopy->Name = FreeDefaultName();
    LoadElements();
    LoadCardGroupInfos();
    m_SaveButton->m_Interactable = false;  // Until something has changed.
}

void UICardGroupDetailPage::LoadElements() {
    Collectibles rows = OwnedRows();
    // The stable sort keeps cards ahead of foods within a stage. Cards of stages 2 and 1 followed
    // by a food of stage 1 become card 1, food 1, card 2.
    std::ranges::stable_sort(rows, {}, &Collectible::Stage);
    ShowList(std::move(rows));
}

void UICardGroupDetailPage::FillTile(CardTile& tile, Collectible row) {
    // The grid's tiles must be UICardGroupElement objects; the cast to a reference throws
    // std::bad_cast for another type.
    auto& element = dynamic_cast<UICardGroupElement&>(tile);
    row.card ? element.LoadCardData(*row.card, *CardGroupDataCopy)
             : element.LoadItemData(*row.item, *CardGroupDataCopy);
}

void UICardGroupDetailPage::OnClickElement(CardTile& tile) {
    CardGroupData& deck = *CardGroupDataCopy;
    const Collectible row = tile.Row();
    IdSet& ids = row.card ? deck.Cards : deck.Items;
    // A tap toggles: when the id was in the deck it is taken out, and no limit applies. Otherwise
    // it is added, provided the stage has room.
    if (!ids.Remove(row.ID())) {
        const StageQuota quota =
            row.card ? StageQuota::OfCards(deck, row.Stage()) : StageQuota::OfItems(deck, row.Stage());
        // The count is taken before adding. With a maximum of 3, a third card passes at count 2,
        // and a fourth is refused at count 3 with the deck and tile unchanged.
        if (quota.count >= quota.max) {
            const char* refusal = row.card ? "ui_cardgroup_宠物数量上限提示" : "ui_cardgroup_食物数量上限提示";
            return InfoTip::AddSmall(Format(StringMgr::Get(refusal), row.Stage()));
        }
        ids.Add(row.ID());
    }
    tile.SetGray(!ids.Contains(row.ID()));
    ShowStages();
    UpdateSaveButtonState();
}

void UICardGroupDetailPage::LoadCardGroupInfos() {
    m_NameInput->m_Text = CardGroupDataCopy->Name;
    UpdateInputNameDoneButtonState();
    ShowStages();
}

void UICardGroupDetailPage::ShowStages() {
    // Stages count from 1 and the list from 0. The number of rows comes from the list, not from
    // MaxStage, which decides whether the deck can be saved.
    for (int stage = 1; stage <= Count(m_StageDotList); ++stage) {
        const StageDotList& row = m_StageDotList[stage - 1];
        ShowDots(row.m_StageCardDots, StageQuota::OfCards(*CardGroupDataCopy, stage));
        ShowDots(row.m_StageItemDots, StageQuota::OfItems(*CardGroupDataCopy, stage));
        const bool enough = HasEnough(*CardGroupDataCopy, stage);
        row.m_StateText->m_Text = StringMgr::Get(enough ? "ui_卡组_足够" : "ui_卡组_不足");
        row.m_StateText->m_Color = enough ? m_StageDotStateTextColor_Ready : m_StageDotStateTextColor_NotReady;
    }
}

void UICardGroupDetailPage::ShowDots(const std::vector<Handle<Image>>& dots, const StageQuota& quota) const {
    for (int i = 0; i < Count(dots); ++i) {
        // With a minimum of 2, a count of 1 and four dots, the first is selected, the second is an
        // empty must-have and the last two are empty optional ones.
        const Asset<Sprite>& empty =
            i < quota.min ? m_StageCardItemDotSprite_Empty_MustHave : m_StageCardItemDotSprite_Empty_Optional;
        dots[i]->m_Sprite = i < quota.count ? m_StageCardItemDotSprite_Selected : empty;
    }
}

void UICardGroupDetailPage::UpdateSaveButtonState() {
    m_SaveButton->m_Interactable = IsComplete(*CardGroupDataCopy);
}

void UICardGroupDetailPage::UpdateInputNameDoneButtonState() {
    // Stays off for a new deck, whose name is taken from the input field on saving instead.
    m_ModifyNameButton->m_Interactable =
        OriginalCardGroupDataData && m_NameInput->m_Text != OriginalCardGroupDataData->Name;
}

void UICardGroupDetailPage::OnClickModiyNameBtn() {
    const std::string& name = m_NameInput->m_Text;
    if (name.empty() || !OriginalCardGroupDataData || name == OriginalCardGroupDataData->Name) return;
    // The deck's own present name has already been turned away above, so a match here belongs to
    // another deck.
    if (IsNameTaken(name)) return InfoTip::AddSmall(StringMgr::Get("ui_tip_名称重复"));
    // The working copy gets the name as well, so that it does not differ from the stored deck by
    // its old name.
    OriginalCardGroupDataData->Name = CardGroupDataCopy->Name = name;
    GlobalData::PlayerData.SaveToDB();
    UpdateInputNameDoneButtonState();
    InfoTip::AddSmall(StringMgr::Get("ui_tip_名称修改成功"));
}

void UICardGroupDetailPage::OnClickSaveBtn() {
    if (m_NameInput->m_Text.empty()) return InfoTip::AddSmall(StringMgr::Get("ui_cardgroup_卡组名称不能为空"));
    CardGroupDataCopy->Name = m_NameInput->m_Text;
    Report(kSave);
}

void UICardGroupDetailPage::OnClickDeleteBtn() {
    if (GlobalData::PlayerData.CardGroupList.size() < 2) {
        return InfoTip::AddMedium(StringMgr::Get("ui_cardgroup_不能删除唯一的卡组"));
    }
    // The answer comes later, when the editor may be gone, so the instance is looked up and tested
    // again at that time.
    OkCancelDlg::Show(StringMgr::Get("ui_cardgroup_删除卡组确认"), [] {
        if (mInstance) mInstance->Report(kDelete);
    });
}

void UICardGroupDetailPage::Report(std::string_view operation) {
    // Calls a copy, which stays valid even if the callback leads to mOnFinishAction being
    // replaced.
    if (const FinishAction action = mOnFinishAction) action(operation);
}

}  // namespace wm
