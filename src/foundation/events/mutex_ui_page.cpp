/*
 * Lets pages exclude each other through one shared event that carries the name of the opening
 * page. Pages listen only while enabled, and each compares the name with its own list.
 */
#include "foundation/events/mutex_ui_page.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"

namespace wm {
namespace {

constexpr std::string_view kPageOpen = "Mutex.UIPageOpen";

}  // namespace

WM_COMPONENT(MutexUIPage, Component, m_PageName, m_MutexUIPageList);

void MutexUIPage::FireUIPageOpenEvent() const {
    if (!m_PageName.empty()) EventMgr::FireEvent(kPageOpen, m_PageName);
}

void MutexUIPage::OnEnable() {
    EventMgr::AddEventHandler(kPageOpen, {this, &MutexUIPage::OnUIPageOpen});
}

void MutexUIPage::OnDisable() {
    // The handler is built anew, yet matches the registered one, because equality looks at owner
    // and method.
    EventMgr::RemoveEventHandler(kPageOpen, {this, &MutexUIPage::OnUIPageOpen});
}

void MutexUIPage::OnUIPageOpen(const std::any& pageName) {
    // The pointer form of the cast gives null for an argument that is not a std::string, so such a
    // notice is ignored instead of throwing.
    const auto* const name = std::any_cast<std::string>(&pageName);
    if (name && std::ranges::count(m_MutexUIPageList, *name) > 0) CloseUIPageForMutexReason();
}

}  // namespace wm
