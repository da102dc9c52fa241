/*
 * Gives a level button on the map its number, look and entrance animation. Initialize derives the
 * number from the names of the object and its parent, and ReloadState then compares it with the
 * player's progress, so it needs Initialize to have run first. OnEnable separately remembers the
 * icon's scale and lets it pop up if it is on a route and in view.
 */
#include "scenes/menu/map/level_icon.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite_renderer.h"
#include "foundation/data/global_consts.h"
#include "profile/global_data.h"
#include "ui/widgets/sprite_button.h"

namespace wm {
namespace {

constexpr int kLevelsPerRoute = 10;
constexpr int kHighestNumberInRoute = 20;

/// The 3 of "LevelIcon_3".
std::optional<int> NumberInName(const Object& object) {
    const std::vector<std::string> parts = Split(object.Name(), "_");
    return parts.size() < 2 ? std::nullopt : ParseNumber<std::int16_t>(parts[1]);
}

}  // namespace

WM_COMPONENT(LevelIcon, Component, LevelNumber, m_LevelNumberText, m_NormalLevelIcon, m_LockedLevelIcon,
             m_CurrentLevelIcon, ShowUpAnimation);

// Reads the name that it also rewrites, so it must run once per icon. A second run on
// "LevelIcon_13" under "LevelRoute_2" would give 13 + 10 = 23.
void LevelIcon::Initialize() {
    Object& object = GetObject();
    const std::optional<int> number = NumberInName(object);
    if (!number) Log::Error("Level btn name has to be with format of LevelIcon_x");
    // Without a number in the name, the value already in the field is used. Its default of 0 fails
    // the range check below.
    LevelNumber = number.value_or(LevelNumber);
    if (LevelNumber < 1 || LevelNumber > kHighestNumberInRoute) {
        return Log::Error("Levelbtn name has to be with format of level_x where x is in [1,20]");
    }
    const int route = IsOnRoute() ? NumberInName(*object.Parent()).value_or(0) : 0;
    if (route < 1) {
        return Log::Error("Level btn's parent must be with a name like 'LevelRoute_X' where X is greater than 0");
    }

    // Number 12 under route 3 becomes 2 * 10 + 12 = 32.
    LevelNumber += (route - 1) * kLevelsPerRoute;
    object.SetName(Concat("LevelIcon_", LevelNumber));
    m_LevelNumberText->m_Text = ToText(LevelNumber);
    m_LevelNumberText->GetObject().SetLocalScale(LevelNumber < 100 ? Vec3(1) : Vec3(0.9f, 0.9f, 1));
    if (LevelNumber <= GlobalConsts::已开发完成的关卡) object.GetOrAdd<SpriteButton>().msgParam = ToText(LevelNumber);
}

void LevelIcon::ReloadState() {
    // With level 5 passed, level 6 is 1 ahead and shown as current, level 7 is 2 ahead and locked,
    // and level 5 and below look normal.
    const std::int64_t ahead = LevelNumber - std::int64_t{GlobalData::LevelProgress.CurPassedLevel};
    const bool locked = ahead > 1;
    const Asset<Sprite>& open = ahead == 1 ? m_CurrentLevelIcon : m_NormalLevelIcon;
    GetObject().GetOrAdd<SpriteRenderer>().m_Sprite = locked ? m_LockedLevelIcon : open;
    GetObject().GetOrAdd<SpriteButton>().SetDisabled(locked);
}

bool LevelIcon::IsInView() const {
    const float y = Camera::Main().WorldToViewport(GetObject().Position()).y;
    return y > 0 && y < 1;
}

bool LevelIcon::IsOnRoute() const {
    const Object* parent = GetObject().Parent();
    return parent && parent->Name().find("LevelRoute") != std::string::npos;
}

void LevelIcon::OnEnable() {
    // A zero scale marks the first enabling. The real scale must be stored before the animation
    // sets it to 0, or the icon would grow back to nothing.
    if (mInitScale == Vec3(0)) {
        GetObject().GetOrAdd<SpriteButton>().CreateCollider();
        mInitScale = GetObject().LocalScale();
    }
    if (!IsOnRoute() || !IsInView()) return;
    GetObject().SetLocalScale(0);
    // Drops a call still pending from an earlier enabling, so the animation starts once.
    CancelDelayedCalls();
    DelayCall(0.05f, [this] { ShowUpAnimation(); });
}

void LevelIcon::ShowUpAnimation() {
    GetObject().SetLocalScale(0);
    // The random delay makes the icons appear in no fixed order.
    Tween::Scale(*this, mInitScale, 0.3f).Delay(Random::Range(0.1f, 0.3f)).Ease(EEase::OutBack);
}

}  // namespace wm
