/*
 * Implements the steps and questions shared by the menu tests. Open brings the game from launch to
 * a resting menu, and the other helpers act on or read from the menu that is then open. They work
 * on named objects, so a renamed object in a scene shows up here.
 */
#include "tests/scenes/menu/menu_test.h"

#include "engine/canvas/button.h"
#include "engine/core/scenes.h"
#include "foundation/data/static_data_mgr.h"
#include "scenes/menu/tiles/card_tile.h"

namespace wm::test {

void MenuTest::Open(const Action& prepare, const Options& options) {
    SkipMenuGuides();
    Launch(options);
    WaitUntil([] { return !Scenes::ActiveName().empty() && Scenes::ActiveName() != "Start"; }, "the start-up");
    // After the start-up and before the menu loads, so the menu is built from the changed profile.
    RunIfSet(prepare);
    JumpToScene("Menu");
    Wait(0.7f);
}

void MenuTest::GoTo(const std::string& tab) {
    TapWhenReady(tab);
    Wait(0.7f);
}

void MenuTest::TypeDeckName(const std::string& name) {
    TapWhenReady("NameInput");
    PressKey(EKey::SelectAll);
    PressKey(EKey::Backspace);
    // The field is cleared by now, so an empty name simply leaves it empty.
    if (!name.empty()) Type(name);
}

std::uint32_t MenuTest::CardID(const std::string& picture) {
    for (const auto& [id, card] : StaticDataMgr::Instance().CardDataMap) {
        if (card.ImageName == picture) return id;
    }
    throw Error("No card has the picture " + picture);
}

std::vector<std::string> MenuTest::Tiles() {
    std::vector<CardTile*> tiles = Find("Menu").GetAllInChildren<CardTile>();
    std::ranges::sort(tiles, {}, [](const CardTile* tile) {
        const Vec3 at = tile->GetObject().LocalPosition();
        // Up is positive, so the negated height puts the top row first, and x orders each row: (0,
        // 0), (100, 0), then (0, -100).
        return std::pair(-at.y, at.x);
    });
    std::vector<std::string> names;
    for (const CardTile* tile : tiles) names.push_back(tile->GetObject().Name());
    return names;
}

bool MenuTest::IsGrey(const std::string& tile) {
    return Find(tile + "/Face/Picture").Get<Image>()->m_Grey;
}

bool MenuTest::IsUsable(const std::string& button) {
    return Find(button).Get<Button>()->IsUsable();
}

}  // namespace wm::test
