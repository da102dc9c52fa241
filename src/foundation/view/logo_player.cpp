/*
 * Runs the logos as nested coroutines: Play starts ShowAll on the instance, and ShowAll awaits one
 * ShowOne after another. OnStart has made the logos transparent and inactive before, so that
 * ShowOne switches each on for its own turn. With an empty list the finish action still follows,
 * one frame later.
 */
#include "foundation/view/logo_player.h"

#include "engine/core/reflection.h"
#include "engine/stage/drawable.h"

namespace wm {

WM_RECORD(LogoPlayer::Logo, m_LogoObject, m_ShowTime);
WM_COMPONENT(LogoPlayer, Component, m_LogoList);

void LogoPlayer::OnStart() {
    for (const Logo& logo : m_LogoList) {
        if (logo.m_LogoObject) SetLogoAlpha(*logo.m_LogoObject, 0);
        SetActive(logo.m_LogoObject, false);
    }
}

void LogoPlayer::Play(const Tracked& owner, Action finishAction) {
    if (mInstance) mInstance->StartRoutine(mInstance->ShowAll(&owner, std::move(finishAction)));
}

void LogoPlayer::SetLogoAlpha(Object& logoObj, float alpha) {
    for (Drawable* drawable : logoObj.GetAllInChildren<Drawable>()) drawable->m_Color.a = alpha;
}

Routine LogoPlayer::ShowAll(Handle<const Tracked> owner, Action finishAction) {
    co_await NextFrame();
    for (std::size_t i = 0; i < m_LogoList.size(); ++i) {
        if (m_LogoList[i].m_LogoObject) co_await ShowOne(m_LogoList[i]);
    }
    if (owner) RunIfSet(finishAction);
}

// Takes a copy, so that nothing refers into the list while the routine is suspended.
Routine LogoPlayer::ShowOne(Logo logo) {
    // A show time of 2 gives fades of 0.4 and a stay of 1.2 seconds; one of 0.5 gives fades of 0.1
    // and the least stay, 0.5.
    const float fade = std::min(logo.m_ShowTime * 0.2f, 0.5f);
    logo.m_LogoObject->SetActive(true);
    for (float alpha = 0; alpha < 1;) {
        SetLogoAlpha(*logo.m_LogoObject, alpha);
        alpha += Progress(Time::Delta(), fade);
        co_await NextFrame();
    }
    SetLogoAlpha(*logo.m_LogoObject, 1);
    co_await Seconds(std::max(logo.m_ShowTime - 2 * fade, 0.5f));
    for (float alpha = 1; alpha > 0;) {
        SetLogoAlpha(*logo.m_LogoObject, alpha);
        alpha -= Progress(Time::Delta(), fade);
        co_await NextFrame();
    }
    logo.m_LogoObject->SetActive(false);
}

}  // namespace wm
