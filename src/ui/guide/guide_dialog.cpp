// The guide's dialog, which types its lines out.

#include "engine/base/text.h"
#include "engine/canvas/label.h"
#include "engine/core/tween.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/h_view.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm {

namespace {

/// From the dialog's resting place to where it waits, below the screen.
const Vec3 kOutOfSight(0, -700, 0);

/// The bytes that are typed in one step: a character, or a tagged run with the runs that follow it directly.
std::size_t StepLength(std::string_view rest) {
    std::size_t length = 0;
    while (rest.substr(length).starts_with('<')) {
        const bool picture = rest.substr(length).starts_with("<sprite");  // It has no closing tag.
        const std::size_t end = rest.find('>', picture ? length : rest.find("</", length));
        if (end == std::string_view::npos) break;
        length = end + 1;
    }
    return length > 0 ? length : Utf8::Prefix(rest, 1).size();
}

float StepTime() {
    using enum StringMgr::ELanguage;
    return StringMgr::Language() == 简体中文 || StringMgr::Language() == 繁體中文 ? 0.02f : 0.005f;
}

}  // namespace

Routine UIGuideMgr::ShowDialog(std::vector<std::string> refNames) {
    co_await NextFrame();
    m_TextDialog->SetActive(true);
    m_TextDialog->SetLocalPosition(mTextDialogInitPosition + kOutOfSight);
    Tween::Move(*m_TextDialog, mTextDialogInitPosition, 0.5f, ESpace::Local).Ease(EEase::OutBounce, 0.1f);

    for (const std::string& refName : refNames) {
        co_await Type(ReplaceAll(StringMgr::Get(refName), "<br>", "\n"));
        co_await Seconds(0.5f);
        while (!H::IsPointerDown()) co_await NextFrame();
    }

    Tween::Move(*m_TextDialog, mTextDialogInitPosition + kOutOfSight, 0.3f, ESpace::Local);
    co_await Seconds(0.31f);
    m_TextDialog->SetActive(false);
    AfterDialogShowed();
}

Routine UIGuideMgr::Type(std::string text) {
    m_TextDialogText->m_Text.clear();
    for (std::size_t typed = 0; typed < text.size();) {
        typed += StepLength(std::string_view(text).substr(typed));
        m_TextDialogText->m_Text = text.substr(0, typed);
        co_await Seconds(StepTime());
    }
}

}  // namespace wm
