#include "scenes/start/start_mgr.h"

#include "abilities/skill.h"
#include "engine/base/device.h"
#include "engine/base/format.h"
#include "engine/base/stopwatch.h"
#include "engine/core/reflection.h"
#include "engine/host/application.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/save/paged_data_base.h"
#include "foundation/version_info.h"
#include "foundation/view/scene_loader.h"
#include "foundation/view/screen_switch_blackout.h"
#include "profile/global_data.h"
#include "rules/team_config_mgr.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {
namespace {

constexpr float kAdvisoryTime = 0.8f;

void LoadEverything() {
    // Better to refuse now than to let someone play who cannot save, or meet a bad setting in the menu.
    if (!PagedDataBase::IsReady()) throw Error("the saves cannot be opened");
    Log::Info("Starting the edition " + EnumName(VersionInfo::CurChannel()));

    const Stopwatch watch;
    // A process that plays several games in a row, as the tools do, keeps the tables that its skills point into.
    if (StaticDataMgr::Instance().GlobalConstsDataMap.empty()) StaticDataMgr::Instance().LoadData();
    PagedDataBase::LoadAllPages();
    GlobalData::LoadFromDB();
    SkillMgr::LoadAllSkills();
    TeamConfigMgr::Init();
    RoleVoiceMgr::Init();
    Log::Info(Format("Loaded everything in {0} ms", watch.Milliseconds()));
    ScreenSwitchBlackout::PlaySoundEffect = [](std::string_view name, float volume, bool loop) {
        SoundMgr::PlaySoundEffect(name, volume, loop);
    };
}

}  // namespace

WM_COMPONENT(StartMgr, Component, m_JianKangZhongGao);

void StartMgr::OnStart() {
    try {
        LoadEverything();
    } catch (const std::exception& error) {
        return Application::Fail(Concat("The game cannot start: ", error.what()));
    }
    const bool advise = Device::SystemLanguage() == ESystemLanguage::ChineseSimplified;
    SetActive(m_JianKangZhongGao, advise);
    if (!advise) return LoadNextScene();
    DelayCall(kAdvisoryTime, LoadNextScene);
}

void StartMgr::LoadNextScene() {
    if (CryptoPrefs::GetBool("IntroPlayed")) return SceneLoader::LoadScene("Login");
    CryptoPrefs::SetBool("IntroPlayed", true);
    SceneLoader::LoadScene("Intro");
}

}  // namespace wm
