#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>

/// What a test needs to run rules or the profile without the real content. Each test has a process and an empty data
/// folder of its own, so nothing here needs undoing.
namespace wm::test {

/// Replaces the static tables, through the real table files, by the global constants and few texts of game_data.cpp
/// with `yaml` laid over them:
///
///     Card:
///       - {ID: 101, Stage: 1, Atk: 2, Hp: 1, Visible: true, RaceType: 昆虫}
///     GlobalConsts:
///       - {ID: 1, CoinsPerRound: 20}    # a row that the fixture has keeps its other fields
///     Strings:
///       ui_hello: Hello
///       ui_bye: {en: Bye, de: Tschüss}
///
/// Pointers to the former rows die.
void LoadTables(std::string_view yaml = "");

/// The first three steps of start-up: `LoadTables`, a real save store on the test's data folder, and the profile.
void StartGameData(std::string_view yaml = "");

/// Ends the run as closing the window does, forgets all that is in memory but the tables, and starts again from disk.
void RestartGameData();

/// While it lives, SysRandom's next draws give these numbers. One outside its draw's bounds, or one left over, fails
/// the test; when they are used up the generator takes over.
class ScriptedDraws {
public:
    ScriptedDraws(std::initializer_list<double> draws);
    ~ScriptedDraws();
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    /// The draws so far, scripted or not.
    int Count() const { return mCount; }

private:
    std::deque<double> mDraws;
    int mCount = 0;
};

}  // namespace wm::test
