#pragma once

#include "engine/canvas/label.h"

namespace wm {

/// The team's strength in the shop. The number counts its way to each new value, swelling as it rises and shrinking
/// as it falls.
class UIShopTeamScore : public Component {
public:
    static void SetScore(int score, bool isImmediate);

    Handle<Label> m_ScoreNumber;

protected:
    void OnStart() override;

private:
    void ShowScore(int score);
    Routine CountToTarget();

    static inline Handle<UIShopTeamScore> mInstance;

    int mTargetScore = 0;
    int mCurrentScore = 0;
    float mDisplaySpeed = 5;  ///< Points a second.
};

}  // namespace wm
