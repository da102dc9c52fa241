#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "profile/card_group_data.h"

namespace wm {

class UICardGroupCover;

/// The row of deck covers. It hands the editor a working copy of a deck, and stores or drops what comes back.
class UICardGroupPage : public Component {
public:
    void OnShow();
    void OnHide();
    void LoadCardGroupList();
    void ReloadCardGroup(std::string_view cardGroupID);

    void OnClickCardGroupCoverSelectBtn(UICardGroupCover& cover);
    void OnClickCardGroupCoverEditBtn(UICardGroupCover& cover);
    void OnClickCardGroupCoverAddBtn(UICardGroupCover& cover);

    /// Opens the editor; on a new deck when given none.
    void ShowDetailedPage(const CardGroupPtr& cardGroupData);
    /// A copy without a UID becomes a new deck of the profile.
    void SaveCardGroup(const CardGroupPtr& copy);
    void DeleteCardGroup(const CardGroupData& copy);

    /// The order of the cards and foods does not count.
    static bool CompareTwoCardGroupDatas(const CardGroupPtr& data1, const CardGroupPtr& data2);

    Handle<Object> m_CardGroupListSubPage;
    Handle<Object> m_CardGroupListContentRoot;
    Handle<UICardGroupCover> m_CardGroupCoverPrefab;  ///< Its size and place are those of the first cover.

protected:
    void OnStart() override;

private:
    static CardGroupPtr MakeCardGroupDataCopy(const CardGroupPtr& deck);
    void LoadCover(UICardGroupCover& cover, const std::string& name, const CardGroupPtr& deck);
    void ReturnToList(std::string_view toast);

    std::vector<Handle<UICardGroupCover>> mCardGroupCoverList;  ///< Spare ones are inactive.
};

}  // namespace wm
