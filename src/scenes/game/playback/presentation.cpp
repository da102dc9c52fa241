/*
 * Builds the pieces of show that presenters combine. A throw goes from `PrepareThrow` through
 * `LoadStatImage` to the caller's `Go`; a tip is put together by `SkillTip` or `BuffTip` and
 * handed to `Explain`, whose future tells the caller when to go on. Nothing is kept here between
 * calls, and callbacks that run later hold a card's view by `Handle` and test it first.
 */
#include "scenes/game/playback/presentation.h"

#include <array>

#include "foundation/data/static_data_mgr.h"
#include "foundation/events/event_mgr.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/h_view.h"
#include "ui/effects/effect_creator.h"
#include "ui/effects/fly_text.h"

namespace wm::Playback {

void ChangeStat(GameCard& card, EStat stat, int value) {
    if (stat == EStat::Hp) {
        value > 0 ? card.AddHp(value) : card.DecreaseHp(value);
    } else {
        value > 0 ? card.AddAtk(value) : card.DecreaseAtk(value);
    }
}

void ShowEffect(const std::string& name, Vec3 position, float seconds) {
    Destroy(EffectCreator::CreateEffect(name, position), seconds);
}

Vec3 Over(ObjectRef cardOrSlot) {
    return cardOrSlot.object.Position() + UICard::CardEffectPosDelta;
}

void ShowGainOrLoss(UICard& card, int value) {
    if (value == 0) return;
    value > 0 ? card.PlayAddHpOrAtkAnimation() : card.PlayBehitAnimation();
    ShowEffect(value > 0 ? "KaPaiZengQiang" : "ShouJi_Xiao", Over(card));
}

Projectile& PrepareThrow(const Projectile& prefab, const UICard& source, UICard& target,
                         std::function<void(UICard&)> onHit) {
    const GameCard& from = *source.CardData;
    const GameCard& to = *target.CardData;
    // Within a team the distance is the gap between the two indices, across teams their sum, as
    // both rows count away from each other. Indices 1 and 4 give 3 in one team and 5 between
    // opponents, so the time passed to `Setup` is 0.35 + 0.12 = 0.47 or 0.35 + 0.20 = 0.55.
    const int distance = from.TeamID == to.TeamID ? std::abs(from.Index - to.Index) : from.Index + to.Index;
    const Vec3 raised{0, UICard::CardEffectPosDelta.y, 0};

    Projectile& projectile = Clone(prefab);
    projectile.GetObject().SetActive(true);
    projectile.GetObject().SetPosition(source.GetObject().Position() + raised);
    projectile.Setup(target.GetObject().Position() + raised, 0.35f + 0.04f * static_cast<float>(distance),
                     [view = Handle(&target), onHit = std::move(onHit)] {
                         if (view) onHit(*view);
                     });
    return projectile;
}

// Attack gets the bottle whatever the sign. A health change of 0 loads nothing and leaves the
// projectile's picture as it is.
void LoadStatImage(Projectile& projectile, EStat stat, int value) {
    if (stat == EStat::Atk) {
        projectile.LoadBottleImage();
    } else if (value > 0) {
        projectile.LoadHeartImage();
    } else if (value < 0) {
        projectile.LoadStoneImage();
    }
}

void ShowRaceText(const FlyText& prefab, ObjectRef cardOrSlot, ECardRaceType race) {
    static constexpr std::array kNames{"name_水生卡效果", "name_陆地卡效果", "name_昆虫卡效果", "name_鸟类卡效果"};
    const int kind = static_cast<int>(race);

    FlyText& text = Clone(prefab);
    text.GetObject().SetName("FlyText_RaceEffect");
    text.GetObject().SetPosition(cardOrSlot.object.Position() + Vec3(0, 2, -1));
    text.GetObject().SetActive(true);
    // The race's number is the index into `kNames`, so the order of the names must follow the
    // enum. A race outside the four gets an empty text instead of an Error.
    text.Set(InRange(kNames, kind) ? StringMgr::Get(At(kNames, kind)) : "");
}

UITip::QueuedTip SkillTip(uint32_t cardProtoID, const SkillData* skill, const UICard* card) {
    const CardData* row = StaticDataMgr::Instance().CardDataMap.Find(cardProtoID);
    UITip::QueuedTip tip{.Title = UITip::GetCardName(row),
                         .Text = UITip::GetSkillText(skill),
                         .Stage = row ? row->Stage : 0,
                         .CardProtoID = cardProtoID};
    // The view's own sprite comes first; the row's picture stands in when the card has left. With
    // neither, the tip has no main image.
    if (card) {
        tip.MainImage = card->m_CardImage->m_Sprite;
        tip.SubText = UITip::GetWornBuffText(card->CardData.get());
    } else if (row) {
        tip.MainImage = H::GetResourceSprite(row->ImageName, "Cards");
    }
    return tip;
}

UITip::QueuedTip BuffTip(const BuffData* buff, const UICard* card) {
    return {.MainImage = card ? card->m_CardImage->m_Sprite : nullptr,
            .Title = buff ? StringMgr::Get(buff->Name) : "",
            .Text = buff ? StringMgr::Get(buff->Description) : ""};
}

Future<> Explain(UITip::QueuedTip tip, UICard* card) {
    const Promise<> closed;
    // The lambda's copy of the promise shares its state with `closed`, so the future returned
    // below is fulfilled from the callback. If the card is destroyed while the tip is open, only
    // the arrow is skipped.
    const Action finish = [closed, view = Handle(card)] {
        if (view) view->ShowArrowSign(false);
        closed.SetValue();
    };
    if (card) card->ShowArrowSign(true);
    tip.OnFinishAction = finish;
    UITip::Show(std::move(tip));
    // Without this call the future would stay unfulfilled and a routine awaiting it would never
    // resume.
    if (!UITip::IsShowing()) finish();  // A scene without the popup.
    return closed.GetFuture();
}

void HideTipAfter(const Tracked& owner, float seconds) {
    EventMgr::DelayAction(owner, UITip::Hide, seconds);
}

}  // namespace wm::Playback
