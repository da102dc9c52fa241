#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "profile/card_group_data.h"
#include "scenes/menu/tiles/tile_grid.h"

namespace wm {

class InputField;
struct StageQuota;

/// The deck editor. Taps change a working copy; the editor then reports what the player decided, and leaves storing
/// the deck and closing the editor to whoever opened it. Only renaming acts on the stored deck at once.
class UICardGroupDetailPage : public TileGrid {
public:
    /// One stage's row of the overview, with a dot for each place in the deck.
    struct StageDotList {
        std::vector<Handle<Image>> m_StageCardDots;
        std::vector<Handle<Image>> m_StageItemDots;
        Handle<Label> m_StateText;
    };

    static constexpr std::string_view kSave = "save";
    static constexpr std::string_view kDelete = "delete";
    static constexpr std::string_view kCancel = "cancel";
    using FinishAction = std::function<void(std::string_view operation)>;

    UICardGroupDetailPage() : TileGrid(4, {1.1f, 1.13f}) {}

    /// There is no original for a new deck. Ignored while the editor is open.
    static void Show(CardGroupPtr originalCardGroupData, CardGroupPtr cardGroupDataCopy, FinishAction onFinishAction);
    static void Hide();

    void LoadElements() override;

    void OnClickSaveBtn();
    void OnClickDeleteBtn();
    void OnClickCancelBtn() { Report(kCancel); }
    void OnClickModiyNameBtn();
    void OnNameInputValueChanged(const std::string& /*text*/) { UpdateInputNameDoneButtonState(); }

    CardGroupPtr OriginalCardGroupDataData;
    CardGroupPtr CardGroupDataCopy;

    Handle<Object> m_UIRoot;
    Handle<Object> m_Panel;
    Handle<InputField> m_NameInput;
    Handle<Button> m_ModifyNameButton;
    Handle<Button> m_DeleteButton;
    Handle<Button> m_SaveButton;
    std::vector<StageDotList> m_StageDotList;
    Asset<Sprite> m_StageCardItemDotSprite_Empty_MustHave;
    Asset<Sprite> m_StageCardItemDotSprite_Empty_Optional;
    Asset<Sprite> m_StageCardItemDotSprite_Selected;
    Color m_StageDotStateTextColor_Ready;
    Color m_StageDotStateTextColor_NotReady;

protected:
    void OnStart() override;
    void FillTile(CardTile& tile, Collectible row) override;
    void OnClickElement(CardTile& tile) override;

private:
    void Load(CardGroupPtr original, CardGroupPtr copy, FinishAction onFinishAction);
    Routine Close();
    void LoadCardGroupInfos();
    void ShowStages();
    void ShowDots(const std::vector<Handle<Image>>& dots, const StageQuota& quota) const;
    void UpdateSaveButtonState();
    void UpdateInputNameDoneButtonState();
    void Report(std::string_view operation);

    static inline Handle<UICardGroupDetailPage> mInstance;

    FinishAction mOnFinishAction;
};

}  // namespace wm
