/*
 * Registers the probe's fields and handler, files every callback as a note before running the
 * test's action for it, and empties the notes when they are read.
 */
#include "tests/engine/core/probe.h"

#include "engine/base/text.h"
#include "engine/core/reflection.h"

namespace wm {

WM_RECORD(Probe::Entry, m_Count, m_Object);
WM_COMPONENT(Probe, Component, m_Friend, m_Objects, m_Entries, m_OnPoke, m_Color, m_Text, OnPoke);

void Probe::Note(const std::string& what) {
    mNotes.push_back(GetObject().Name() + "." + what);
    RunIfSet(mIn[what]);
}

std::string WorldTest::Notes() {
    return Join(std::exchange(Probe::mNotes, {}), " ");
}

}  // namespace wm
