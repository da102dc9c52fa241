/*
 * Runs a text script against a session, one step per line: the first word picks a function from a
 * table and the rest of the line is its argument. Each function reads that argument in its own
 * way, as a name, a number, a point or two halves. A step fails by throwing an Error, which stops
 * the script and is passed on with the script's name and the line's number.
 */
#include "tools/play/script.h"

#include <map>

#include "app/screen_size.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "scenes/game/game_data_center.h"
#include "tools/play/level_player.h"

namespace wm {
namespace {

/// What follows a step's word.
struct Argument {
    /// The first word, and what follows it.
    std::pair<std::string, std::string> Halves() const {
        // Without a space the position becomes the text's length, so the second half is empty.
        // "Title New game" splits into "Title" and "New game", as only the first space divides.
        const std::size_t space = std::min(text.find(' '), text.size());
        return {text.substr(0, space), std::string(Trim(text.substr(space)))};
    }

    float Number() const {
        const auto number = ParseNumber<float>(text);
        if (!number) throw Error("'" + text + "' is not a number");
        return *number;
    }

    std::string text;
};

/// "640,360" is a point of the screen; anything else is a name.
Aim AimAt(const std::string& text) {
    const std::vector<std::string> xy = Split(text, ",");
    // Exactly one comma makes it a point, and then both parts must be numbers: "a,b" is an Error
    // and not a name.
    if (xy.size() != 2) return text;
    return Vec2(Argument{xy[0]}.Number(), Argument{xy[1]}.Number());
}

EKey KeyNamed(const std::string& name) {
    static const std::map<std::string, EKey> keys = {
        {"esc", EKey::Back}, {"enter", EKey::Enter}, {"backspace", EKey::Backspace}, {"select-all", EKey::SelectAll}};
    if (!keys.contains(name)) throw Error("unknown key '" + name + "'");
    // Checked above, so that a wrong name gives a readable message and not the exception of `at`.
    return keys.at(name);
}

/// After a loss the level is taken up again from the map.
void WinLevel(PlaySession& game) {
    constexpr int kMostTries = 5;
    for (int tries = 1;; ++tries) {
        // Also needed on later tries: the `LevelPlayer` below looks up the scene's objects when it
        // is made, so the scene must be there first. Each try gets a new player and a new bot.
        game.WaitForScene("Game");
        SensibleBot bot;
        if (LevelPlayer(game).PlayLevel(bot, LevelPlayer::EPace::Skipping)) return;
        // The fifth loss is an Error. After an earlier one `PlayLevel` has already returned to the
        // menu, where the icon is found by the level's ID, such as "LevelIcon_3".
        if (tries == kMostTries) throw Error(Format("The bot lost the level {0} times", tries));
        game.TapWhenReady(Concat("LevelIcon_", GameDataCenter::CurLevelID));
        game.TapWhenReady("PlayButton");
    }
}

using Step = void (*)(PlaySession&, const Argument&);

// clang-format off
const std::map<std::string, Step> kSteps = {
    {"wait",    [](auto& game, auto& seconds) { game.Wait(seconds.Number()); }},
    {"scene",   [](auto& game, auto& name) { game.WaitForScene(name.text); }},
    {"jump",    [](auto& game, auto& name) { game.JumpToScene(name.text); }},
    {"see",     [](auto& game, auto& name) { game.WaitFor(name.text); }},
    {"gone",    [](auto& game, auto& name) { game.WaitUntilGone(name.text); }},
    {"read",    [](auto& game, auto& part) { game.WaitUntil([&] { return game.ShowsText(part.text); }, part.text); }},
    {"tap",     [](auto& game, auto& name) { game.TapWhenReady(name.text); }},
    {"poke",    [](auto& game, auto& aim) { game.Tap(AimAt(aim.text)); }},
    {"drag",    [](auto& game, auto& aims) { game.Drag(AimAt(aims.Halves().first), AimAt(aims.Halves().second)); }},
    {"press",   [](auto& game, auto& aim) { game.Press(AimAt(aim.text)); }},
    {"move",    [](auto& game, auto& aim) { game.MoveTo(AimAt(aim.text)); }},
    {"release", [](auto& game, auto&) { game.Release(); }},
    {"type",    [](auto& game, auto& text) { game.Type(text.text); }},
    {"key",     [](auto& game, auto& name) { game.PressKey(KeyNamed(name.text)); }},
    {"restart", [](auto& game, auto&) { game.Launch(); }},
    {"shot",    [](auto& game, auto& file) { game.Screenshot(file.text); }},
    {"guide",   [](auto& game, auto&) { game.FollowGuide(); }},
    {"tile",    [](auto& game, auto& pictures) {
        // Several tiles can be given: "tile owl fox" taps "Tile_owl" and then "Tile_fox".
        for (const std::string& picture : Split(pictures.text, " ")) game.TapTile("Tile_" + picture);
    }},
    {"win",     [](auto& game, auto&) { WinLevel(game); }},
    {"resize",  [](auto& game, auto& size) {
        const auto [width, height] = ScreenSize::Parse(size.text);
        game.Resize(width, height);
    }},
    {"expect",  [](auto& game, auto& argument) {
        const auto [name, text] = argument.Halves();
        // Compares the whole text, and at once. Unlike "read", it does not wait for the text to
        // appear, so a script has to wait beforehand.
        if (game.TextOf(name) != text) throw Error(Format("{0} shows '{1}', not '{2}'", name, game.TextOf(name), text));
    }},
};
// clang-format on

}  // namespace

// Returns how many steps were carried out; blank lines and those that start with "#" are not among
// them.
int PlayScript(PlaySession& session, const std::string& script, const std::string& name) {
    int number = 0;
    int steps = 0;
    for (const std::string& line : Split(script, "\n")) {
        // Counts skipped lines too, so that the number in a message is the line's place in the
        // script.
        ++number;
        // Trimming first allows indented steps, and makes a line of nothing but blanks yield an
        // empty word.
        const auto [word, rest] = Argument{std::string(Trim(line))}.Halves();
        if (word.empty() || word.starts_with('#')) continue;
        try {
            if (!kSteps.contains(word)) throw Error("unknown step '" + word + "'");
            kSteps.at(word)(session, {rest});
            ++steps;
        } catch (const Error& error) {
            // A misspelt word on the third line gives, for example, "intro:3: unknown step 'tpa'".
            // Only an `Error` is reworded like this; other exceptions pass through as they are.
            throw Error(Format("{0}:{1}: {2}", name, number, error.what()));
        }
    }
    return steps;
}

}  // namespace wm
