#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/component.h"
#include "rules/fwd.h"

namespace wm {

/// A card as a tile of a result screen: its picture, numbers, level and experience. The template is Game/ResultCard.
class UIBattleResultCard : public Component {
public:
    /// Null changes nothing.
    void Load(const CardPtr& cardData);

    Handle<Image> m_Image;
    Handle<Label> m_AtkText;
    Handle<Label> m_HpText;
    Handle<Label> m_LevelText;
    Handle<Image> m_ExpDotBg2;  ///< The tray of level 1, with two dots.
    std::vector<Handle<Image>> m_ExpDotList2;
    Handle<Image> m_ExpDotBg3;  ///< That of level 2, with three.
    std::vector<Handle<Image>> m_ExpDotList3;

protected:
    void OnStart() override;

private:
    void ShowExperience(const GameCard& card);
};

/// One reward of a result screen: an icon, and an amount that counts up. The template is Game/ResultReward.
class UIBattleResultReward : public Component {
public:
    void SetCoinCount(int count) { Show(m_CoinSprite, count); }
    void SetDiamondCount(int count) { Show(m_DiamondSprite, count); }
    void SetPointCount(int count) { Show(m_PointSprite, count); }

    Handle<Image> m_Icon;
    Handle<Label> m_CountText;
    Asset<Sprite> m_CoinSprite;
    Asset<Sprite> m_DiamondSprite;
    Asset<Sprite> m_PointSprite;

private:
    void Show(const Asset<Sprite>& icon, int count);
    Routine CountUp();

    int mCount = 0;
};

}  // namespace wm
