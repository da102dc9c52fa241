/*
 * Runs the game inside this process, with its data folder, language and opened addresses under the
 * session's control, and adds shortcuts through its scenes to the driver. The device settings and
 * preferences are global to the process, so launching quits the running game and sets them before
 * the new one is built. The driver's application pointer refers into the game held here and is
 * valid only between `Launch` and `Quit`.
 */
#include "tools/play/play_session.h"

#include "engine/base/preferences.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/scenes.h"
#include "engine/input/screen.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/scene_loader.h"
#include "scenes/menu/tiles/card_tile.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm {

PlaySession::PlaySession(int framesPerDraw) : mFramesPerDraw(framesPerDraw) {
    UseDataFolder(mFolder.Path());
    Device::SetUrlRecorder([this](const std::string& url) { mOpenedUrls.push_back(url); });
}

// The recorder captures `this`, so it must be removed before the session is gone, but only after
// the game that could still call it.
PlaySession::~PlaySession() {
    Quit();
    Device::SetUrlRecorder(nullptr);
}

void PlaySession::UseDataFolder(const std::string& folder) {
    // Leaving early matters for the first `Launch`: unloading here would drop the preferences set
    // since the constructor.
    if (folder == Device::DataFolder()) return;
    Device::SetDataFolder(folder);
    Preferences::Unload();
}

void PlaySession::Launch(const Options& options) {
    Quit();
    // Kept for the `Launch` without arguments, which passes this very member back in.
    mOptions = options;
    UseDataFolder(options.dataFolder.empty() ? mFolder.Path() : options.dataFolder);
    Device::SetSystemLanguage(options.language);
    Device::SetEditor(options.editor);
    StringMgr::Initialize();  // An earlier game of this process may have chosen another language.
    const Application::Options engine{.width = options.width,
                                      .height = options.height,
                                      .headless = !options.windowed,
                                      .loopbackSound = options.loopbackSound,
                                      .framesPerDraw = mFramesPerDraw};
    mApplication = &mGame.emplace(Game::Options{engine, options.seed}).GetApplication();
}

void PlaySession::Quit() {
    // The exchange makes a second call do nothing, so `Launch` and the destructor can call this
    // without asking whether a game runs.
    if (!std::exchange(mApplication, nullptr)) return;
    mGame.reset();
    Preferences::Unload();
}

void PlaySession::SkipMenuGuides() {
    for (const std::string guide : {"第一次打开游戏", "第一次进入商店", "第一次购买卡包成功"}) {
        CryptoPrefs::SetBool("guide_Menu_" + guide, true);
    }
}

void PlaySession::WaitForScene(const std::string& name) {
    const auto uncovered = [&] { return Scenes::ActiveName() == name && !SceneLoader::IsSwitching(); };
    WaitUntil(uncovered, "the scene " + name);
}

void PlaySession::JumpToScene(const std::string& name) {
    auto& loader = The<SceneLoader>();
    // A fade may be under way. With its routines stopped nothing would go on to lift the black
    // mask, so it is hidden by hand.
    loader.StopAllRoutines();
    SetActive(loader.m_BlackMask, false);
    Scenes::Load(name);
    Frames();
}

void PlaySession::FollowGuide() {
    WaitUntil([] { return UIGuideMgr::CurShowingGuide() != nullptr; }, "a guide");
    // Until the hand shows, each poll taps near the edge of the screen, half way across, to move
    // the guide on.
    const auto isPointing = [&] {
        if (IsShown("GuideHand") || IsShown("GuideHandSprite")) return true;
        Tap(Screen::Size() * Vec2(0.5f, 0.95f));
        return false;
    };
    WaitUntil(isPointing, "the guide's hand");
    Frames(2);
    Tap(Find("GuideMask").Child(0));
    WaitUntilGone("GuideMask");
}

void PlaySession::TapTile(const std::string& name) {
    const auto anyTile = [] { return Find("Menu").GetInChildren<CardTile>(); };
    WaitUntil(anyTile, "a grid of tiles");
    ScrollView& view = *anyTile()->GetObject().GetInParents<ScrollView>();
    const auto isInView = [&] {
        const Object* tile = Object::Find(name);
        // Only the tile's position has to lie in the viewport, not its whole box.
        return tile && view.Viewport().Layout()->WorldRect().Contains(tile->Position());
    };
    const auto turnWheel = [&](float notches) {
        // The pointer has to be over the list for the wheel to reach it.
        MoveTo(view, 1);
        Input::Inject::Wheel({0, notches});
        Wait(0.4f);
    };
    // A large turn goes to one end first, and then up to 20 turns of 4 notches search the other
    // way. A tile not found by then is left to the timeout of `TapWhenReady`.
    if (!isInView()) turnWheel(100);
    for (int turns = 0; turns < 20 && !isInView(); ++turns) turnWheel(-4);
    TapWhenReady(name);
}

}  // namespace wm
