/*
 * Brings up the folder, world and save store first, then loads the tables, profile, skills and
 * teams on top of them.
 */
#include "tools/bots/sandbox.h"

#include "abilities/skill.h"
#include "engine/base/device.h"
#include "engine/base/preferences.h"
#include "engine/core/world.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/save/paged_data_base.h"
#include "profile/global_data.h"
#include "rules/team_config_mgr.h"

namespace wm {

Sandbox::Sandbox(bool withEnemyLibrary) {
    Device::SetDataFolder(mDataFolder.Path());
    mWorld = std::make_unique<World>();
    Object::Create("PagedDataBase").Add<PagedDataBase>();

    // Drops whatever tables were loaded before.
    StaticDataMgr::Instance() = {};
    StaticDataMgr::Instance().LoadData();
    GlobalData::LoadFromDB();
    SkillMgr::LoadAllSkills();
    TeamConfigMgr::Reset(withEnemyLibrary);
}

Sandbox::~Sandbox() {
    // Ends the save store while the folder still exists, and before the preferences are unloaded.
    mWorld = nullptr;
    Preferences::Unload();
}

}  // namespace wm
