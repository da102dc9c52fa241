// The operations that the playback waits for: tips, the shop's level-up, a life gained, a race effect.

#include "engine/base/format.h"
#include "engine/core/tween.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/view/h_view.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/playback/operations.h"
#include "scenes/game/playback/presentation.h"
#include "scenes/game/shop/gs_shop.h"
#include "ui/effects/fly_text.h"
#include "ui/sound/role_voice_mgr.h"

namespace wm {

using namespace Playback;

namespace {

constexpr float kSkillTipSeconds = 1.5f;
constexpr float kShortTipSeconds = 1;
constexpr float kRaisedScale = 1.4f;  ///< Of the shop's badge while it turns over.

constexpr char kUnreadableTip[] = "触发卡牌技能的操作，获取卡牌信息失败";

/// Closes by itself, unless the player is quicker.
Future<> ExplainFor(float seconds, const GS_Shop& shop, UITip::QueuedTip tip, UICard* card) {
    HideTipAfter(shop, seconds);
    return Explain(std::move(tip), card);
}

// Replaces the error about a single parameter with one common message. Other kinds of exception
// pass through.
uint32_t RowID(const ShopOperation& operation, std::string_view key) {
    try {
        return Param<uint32_t>(operation, key);
    } catch (const Error&) {
        throw Error(kUnreadableTip);
    }
}

// Returns the slot and not its card, because a tip can be placed above a slot whose card is gone.
// An index without a slot throws.
const UICardSlot& TeamSlot(const UITeam& team, const ShopOperation& operation) {
    const UICardSlot* slot = team.GetSlot(operation.StartIndex);
    if (!slot) throw Error(kUnreadableTip);
    return *slot;
}

UITip::QueuedTip Above(const UICardSlot& slot, UITip::QueuedTip tip) {
    tip.CardPositon = slot.GetObject().Position();
    tip.FlipX = true;
    return tip;
}

void ShowLevel(Image& image, int level) {
    image.m_Sprite = StageSprite(level);
    // The size comes from the sprite, so this has to follow the assignment.
    image.SetNativeSize();
}

}  // namespace

// An offer supplies its own tip, while a team card's tip is built from the IDs in the operation.
// At any other position there is nothing to show and the playback goes on without waiting.
Routine GS_Shop::_TriggerCardSkillProcess(Operation operation) {
    UICard* card = nullptr;
    UITip::QueuedTip tip;
    if (operation.StartPos == ECardPosition::Shop) {
        card = OfferedCard(operation.StartIndex);
        if (!card) throw Error(Concat("商店中的卡牌不存在 index=", operation.StartIndex));
        if (!card->CardData) throw Error(Concat("商店中的卡牌数据不存在 index=", operation.StartIndex));
        tip = card->Tip();
    } else if (operation.StartPos == ECardPosition::Team1) {
        const UICardSlot& slot = TeamSlot(*m_Team, operation);
        const SkillData* skill = StaticDataMgr::Instance().SkillDataMap.Find(RowID(operation, "SkillID"));
        // May be null, in which case the tip still appears above the empty slot and only the voice
        // is left out.
        card = slot.Card;
        tip = Above(slot, SkillTip(RowID(operation, "CardProtoID"), skill, card));
        if (card) RoleVoiceMgr::PlayCardSound(card->CardData->ProtoID());
    } else {
        co_return;
    }
    const Future<> closed = ExplainFor(kSkillTipSeconds, *this, tip, card);
    // The next operation has to wait until the tip has closed, so tips do not cover one another.
    co_await closed;
}

Routine GS_Shop::_TriggerItemEffectProcess(Operation operation) {
    const UIItem* item = OfferedItem(operation.StartIndex);
    if (!item) throw Error(Concat("商店中的道具不存在 index=", operation.StartIndex));
    const Future<> closed = ExplainFor(kShortTipSeconds, *this, item->Tip(), nullptr);
    co_await closed;
}

Routine GS_Shop::_TriggerBuffProcess(Operation operation) {
    const UICardSlot& slot = TeamSlot(*m_Team, operation);
    const BuffData* buff = StaticDataMgr::Instance().BuffDataMap.Find(RowID(operation, "Buff Proto ID"));
    const UITip::QueuedTip tip = Above(slot, BuffTip(buff, slot.Card));
    const Future<> closed = ExplainFor(kShortTipSeconds, *this, tip, slot.Card);
    co_await closed;
}

Routine GS_Shop::_ShopLevelUp(Operation operation) {
    const int level = Param<int>(operation, "shopLevel");
    // The snapshot has the new level from the start, while the badge first shows the previous one:
    // for level 3 it opens with 2 and turns to 3.
    Shown().ShopLevel = level;
    m_ShopLevelUpPanel->SetActive(true);
    ShowLevel(*m_ShopLevelUpPanel_LevelImage, level - 1);
    // Set before the first wait, so no frame shows the panel at full strength ahead of the fade.
    m_ShopLevelUpPanelCanvasGroup->m_Alpha = 0;
    co_await FadeLevelUpPanel(1);
    co_await Seconds(0.5f);

    Tween::Scale(*m_ShopLevelUpPanel_LevelImage, kRaisedScale, 0.18f);
    // Longer than the 0.18 seconds of the tween, which has to be over before FlipLevelImage starts
    // to write the scale itself.
    co_await Seconds(0.25f);
    co_await FlipLevelImage(level);
    co_await Seconds(0.2f);
    Tween::Scale(*m_ShopLevelUpPanel_LevelImage, 1, 0.15f);

    // Stays for at most 3 seconds. Letting go of the pointer closes it sooner, but not within the
    // first half second, so a press from before the panel does not dismiss it.
    for (float held = 0; held < 3 && !(held > 0.5f && H::IsPointerUp()); held += Time::Delta()) co_await NextFrame();
    co_await FadeLevelUpPanel(0);
    m_ShopLevelUpPanel->SetActive(false);
    co_await NextFrame();
}

// Alpha moves by 4 per second, so a full fade takes a quarter of a second. The target must be 0 or
// 1: the clamp makes alpha land exactly there and ends the loop, whereas a value between could be
// stepped over again and again.
Routine GS_Shop::FadeLevelUpPanel(float to) {
    float& alpha = m_ShopLevelUpPanelCanvasGroup->m_Alpha;
    const float speed = to > alpha ? 4 : -4;
    while (alpha != to) {
        alpha = Clamp01(alpha + speed * Time::Delta());
        co_await NextFrame();
    }
}

// Narrows the badge to a sliver, swaps the picture while it can hardly be seen, and widens it
// again. At 5 per second, going from 1.4 to 0.1 takes about 0.26 seconds, and the way back as
// long. The last step may overshoot a little, which the caller's tween to 1 settles.
Routine GS_Shop::FlipLevelImage(int level) {
    constexpr float kSpeed = 5;
    Object& image = m_ShopLevelUpPanel_LevelImage->GetObject();
    Vec3 scale = image.LocalScale();
    while (scale.x > 0.1f) {
        scale.x -= kSpeed * Time::Delta();
        image.SetLocalScale(scale);
        co_await NextFrame();
    }
    ShowLevel(*m_ShopLevelUpPanel_LevelImage, level);
    m_ShopPanel_ShopStageImage->m_Sprite = StageSprite(level);
    while (scale.x < kRaisedScale) {
        scale.x += kSpeed * Time::Delta();
        image.SetLocalScale(scale);
        co_await NextFrame();
    }
}

Routine GS_Shop::UpdateGameLife(Operation operation) {
    const int lives = Param<int>(operation, "Lives");
    co_await Seconds(0.5f);
    // Lives is a total. It is written after the pause, so the number changes together with the
    // pulse that follows.
    GameDataCenter::Lives = lives;
    ShowStanding();
    Tween::Scale(*m_LifeNum, 1.1f, 0.1f);
    // Slightly longer than the tween, so that growing is over before shrinking begins.
    co_await Seconds(0.11f);
    Tween::Scale(*m_LifeNum, 1, 0.1f);
}

Routine GS_Shop::_TriggerRaceEffectProcess(Operation operation) {
    const UICardSlot* slot = m_Team->GetSlot(operation.StartIndex);
    if (!slot) co_return;
    ShowRaceText(*m_RaceEffectPrefab, *slot, static_cast<ECardRaceType>(Param<uint8_t>(operation, "种族技能类型")));
    // The playback moves on after this time, whether or not the text has gone.
    co_await Seconds(0.2f);
}

}  // namespace wm
