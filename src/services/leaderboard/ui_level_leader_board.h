#pragma once

#include <vector>

#include "engine/base/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/future.h"
#include "services/leaderboard/leaderboard_data.h"

namespace wm {

class UILevelLeaderBoardItem;

/// Three rows of one level's board: the best players until the level is passed, and then the player among their
/// neighbours. It leads on to the full page, or to signing in. The template is Leaderboard/Widget.
class UILevelLeaderBoard : public Component {
public:
    /// A board of the second kind also submits the level's record after a sign-in.
    enum class EType { EnterLevel, GameResult };
    BOOST_DESCRIBE_NESTED_ENUM(EType, EnterLevel, GameResult)

    /// The board must be active. Replaces a load under way.
    void Load(std::uint32_t levelID);

    void OnShowInfoBtnClicked();
    void OnPlayerInfoCardClicked() { OnShowInfoBtnClicked(); }
    void AskChangeName();

    EType m_Type = EType::EnterLevel;
    Handle<Object> m_LevelBoardItemPrefab;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int MaxItemCount = 3;

    /// No rows when the reads fail.
    Future<LeaderboardRows> Request() const;
    Routine LoadRows();
    void ShowPage() const;
    Routine SignInAndShowPage();
    void OnAccountLoginSuccess();
    Routine ReloadAfterSignIn();

    std::vector<Handle<UILevelLeaderBoardItem>> mLevelBoardItemList;
    std::vector<Vec2> mLevelBoardItemsInitPos;
    std::uint32_t mLevelID = 0;
    Job mLoading;
    Job mSigningIn;
};

}  // namespace wm
