#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "foundation/data/records.h"

namespace wm {

class GameCard;

/// The popup that explains a card, a food, a skill or a buff, in the game and in the menu. A press closes it, and tips
/// that are asked for meanwhile wait their turn. Include the template Game/Tip on an object that is always active.
class UITip : public Component {
public:
    /// One tip. What is left empty or 0 is not shown.
    struct QueuedTip {
        Asset<Sprite> MainImage;
        std::string Title;
        std::string Text;
        int Stage = 0;
        int Price = 0;
        std::string SubText;
        Vec3 CardPositon;  ///< Of what is explained, in the world; the tip floats above it.
        bool FlipX = false;
        uint32_t CardProtoID = 0;  ///< Whose voice the speaker plays.
        Action OnFinishAction;
    };

    static void Show(QueuedTip tip);
    /// Takes the panel's place in the scene for the tip's position.
    static void ShowAtDefaltPosition(QueuedTip tip);
    /// Runs the tip's finish action, and shows the next one.
    static void Hide();
    static bool IsShowing() { return mInstance && mInstance->m_UIRoot->IsActive(); }

    // ui_tip_texts.cpp

    /// The English name, and in any other language the local one below it.
    static std::string GetCardName(const CardData* cardProto);
    /// With the explanation of the buffs that it gives; empty for none.
    static std::string GetSkillDescription(const SkillData* skillProto);
    static std::string GetItemDescription(const ItemData* itemProto);
    /// The description, or the words for having no skill.
    static std::string GetSkillText(const SkillData* skillProto);
    /// "Name: description" of the buff that the card wears; empty without a card or a buff.
    static std::string GetWornBuffText(const GameCard* card);
    /// Colours numbers, and names in square brackets, which lose the brackets. Tags are left alone.
    static std::string HighlightNumbersAndBuffNames(std::string_view text, std::string_view numberColor,
                                                    std::string_view buffNameColor);

    void SetPanelAlpha(float alpha) { m_PanelCanvasGroup->m_Alpha = alpha; }
    void OnClickWholeScreenBtn();

    Handle<Object> m_UIRoot;
    Handle<Object> m_Panel;
    Handle<CanvasGroup> m_PanelCanvasGroup;
    Handle<Label> m_Title;
    Handle<Label> m_Text;
    Handle<Image> m_MainImage;
    Handle<Image> m_Stage;
    Handle<Label> m_Price;
    Handle<Object> m_PriceRoot;
    Handle<Object> m_SubPanel;
    Handle<Label> m_SubPanelText;
    Handle<Object> m_PlayRoleVoiceIcon;
    Handle<Object> m_ScreenTopRightCorner;  ///< The panel stays between these two.
    Handle<Object> m_ScreenBottomLeftCorner;
    std::vector<Handle<Object>> m_Tails;  ///< Each on the lower edge of its parent, and hidden where it cannot point.

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Fill(const QueuedTip& tip);
    void PlaceAbove(Vec3 position);
    void PointAt(Vec3 position);

    static inline Handle<UITip> mInstance;

    std::deque<QueuedTip> mTipQueue;
    Vec3 mPanelDefaultPosition;
    Action mOnFinishAction;
    uint32_t mCardProtoID = 0;
    long long mShownInFrame = 0;
    bool mPressClosedATip = false;
};

}  // namespace wm
