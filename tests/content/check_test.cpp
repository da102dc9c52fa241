/*
 * Tests the content check in both directions: it must have nothing to say of the shipped tables,
 * texts and code, and it must notice each of a list of deliberate damages. Each Damage runs as a
 * test of its own, on a fresh temporary copy of the tables and strings with one file changed or
 * added. The test then searches the messages for the expected fault, so the list also records how
 * the messages are worded and which file and line they point to.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/temp_folder.h"
#include "engine/base/text.h"
#include "tools/check/content_check.h"

namespace wm {
namespace {

using testing::Contains;
using testing::ContainsRegex;

TEST(ContentCheck, TheShippedGameIsClean) {
    // Joining the messages and comparing with an empty text makes a failure print all of them at
    // once. The relative paths need a working directory that holds both folders.
    EXPECT_EQ(Join(CheckContent("content", "src"), "\n"), "");
}

/// One change to a copy of the shipped tables and texts, and what the check must say of it.
struct Damage {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Relative to the temporary copy. Paths under tables and strings meet the shipped files there;
    // objects and code are not copied, so files there come from the damage alone.
    const char* file;
    const char* from;  ///< Empty: the file is new.
    // Takes the place of each occurrence of from, or is the whole text of a new file.
    const char* to;
    // A regular expression that one of the messages must contain.
    const char* fault;
};

// Most entries break one rule each and name the row or line where it must be reported. Turning
// AddItem into AddItme, for example, must bring a message with stage1.yaml, a line number, Skill
// row 1 and the lower-case "additme". The entries for code show what the check gets from a call:
// GetResourceSprite with "07" and "Stage" is looked up as Stage/07, and of "SceneBg/Sky{0}" the
// part before the placeholder is reported.
constexpr Damage kDamages[] = {
    {"FormulaDoesNotParse", "tables/card/stage1.yaml", "Do: AddItem(", "Do: AddItme(",
     R"(stage1.yaml:\d+: Skill row 1: .*additme)"},
    {"ShopWordInBattle", "tables/card/stage1.yaml", "When: sold", "When: battle_starts",
     "Skill row 1: additem never acts"},
    {"EnemyTargetInShop", "tables/card/stage1.yaml", "When: battle_starts", "When: round_ends",
     "Skill row 10: damage never acts"},
    {"TriggerNeverFires", "tables/vocabulary.yaml", "战斗开始时", "战斗结束时", "Skill row 10: .*never fires"},
    {"FoodAimedAtNobody", "tables/item.yaml", "To: whole_team", "To: other_allies",
     R"(item.yaml:\d+: Item row 17: addatk never acts)"},
    {"SummonWithoutPlace", "tables/card/stage3.yaml", "To: its_place", "To: random_enemy",
     "Skill row 73: addpetbyid never acts"},
    {"BuffHiddenFromTip", "tables/item.yaml", "AddBuff(id", "addbuff(id", "Item row 2: .*spelt"},
    {"DanglingIdInFormula", "tables/skill.yaml", "[]",
     "[{ID: 900, EffectTarget: 自身, EffectPerformTimes: 1, EffectString: 'AddBuff(id:77)'}]",
     "skill.yaml:.*no Buff row 77"},
    {"DanglingSkill", "tables/card/tokens.yaml", "Key: chick,", "Key: chick, SkillID2: 999,",
     "Card row 1001: there is no Skill row 999"},
    {"DanglingKey", "tables/card/stage1.yaml", "pet: grub", "pet: grob",
     R"(stage1.yaml:\d+: no row of Card has the key 'grob')"},
    {"NumberLeftUntold", "tables/card/stage1.yaml", "Says: [summon, limited]", "Says: summon",
     "does not tell of 'limit'"},
    {"TableAsksForText", "strings/en/animals.yaml", "card_hen:", "card_hne:", "card_hen"},
    {"LanguageLacksText", "strings/ko/foods.yaml", "item_egg:", "#", "item_egg: the language ko lacks"},
    {"PlaceholdersDiffer", "strings/de/abilities.yaml", "{damage} Extraschaden", "Extraschaden",
     R"(de/abilities.yaml:\d+: says_charge: its placeholders)"},
    {"NoFontHasIt", "strings/ru/animals.yaml", "Ёж", "𓃟", "card_hedgehog: no font has 𓃟"},
    {"MissingInlineIcon", "strings/it/abilities.yaml", "\"coin\"", "\"moneta\"", "there is no icon moneta"},
    {"MissingPicture", "tables/item.yaml", "Key: egg", "Key: egg\n  ImageName: omelette",
     R"(item.yaml:\d+: there is no resource Items/omelette)"},
    {"MissingVoice", "tables/card/tokens.yaml", "Key: log,", "Key: log, Sound: creak,",
     "there is no resource CardSound/creak"},
    {"IllegalStarterDeck", "tables/global_consts.yaml", "chipmunk,", "", "the starter deck has 4 Card rows of stage 1"},
    {"UnobtainableCard", "tables/iap.yaml", "ladybug, ", "", R"(stage1.yaml:\d+: Card row 7: cannot be obtained)"},
    {"UnobtainableFood", "tables/iap.yaml", "[peach]", "[]", "Item row 18: cannot be obtained"},
    {"LockedStageOnOffer", "tables/game_round.yaml", "[1, 1, 0, 0, 0, 0]", "[1, 1, 0.1, 0, 0, 0]",
     "GameRound row 3: stage 3 is locked"},
    {"SceneAsksForText", "objects/Scenes/Probe.yaml", "", "children:\n- {name: A, Probe: {m_StringRefName: Nothing}}",
     "Probe.yaml:2: there is no text Nothing"},
    {"SceneAsksForPicture", "objects/Scenes/Probe.yaml", "",
     "children:\n- {name: A, rect: {}, Image: {m_Sprite: UI/nothing}}", "Probe.yaml:2: .*UI/nothing"},
    {"CodeAsksForText", "code/a.cpp", "", "// \"ui_comment\"\nShow(ok ? Name(\")\") : \"ui_nothing\");",
     "a.cpp:2: there is no text ui_nothing"},
    {"CodeAsksForPicture", "code/a.cpp", "", R"(H::GetResourceSprite("07", "Stage");)",
     "a.cpp:1: there is no resource Stage/07"},
    {"CodeAsksForPath", "code/a.cpp", "", R"(Load(Format("SceneBg/Sky{0}", n));)",
     "a.cpp:1: there is no resource SceneBg/Sky"},
    {"CodeAsksForSound", "code/a.cpp", "", R"(SoundMgr::PlaySoundEffect("Gong", 1, false);)",
     "a.cpp:1: there is no sound effect Gong"},
    {"CodeAsksForEffect", "code/a.cpp", "", R"(EffectCreator::CreateEffect("Rain", Where());)",
     "a.cpp:1: there is no effect Rain"},
};

class ContentCheckFinds : public testing::TestWithParam<Damage> {};

TEST_P(ContentCheckFinds, AndSaysWhere) {
    const Damage& damage = GetParam();
    // A folder of its own for each damage, so that no test sees another's change and the shipped
    // content stays as it is.
    const TempFolder copy;
    for (const std::string folder : {"tables", "strings"}) {
        std::filesystem::copy("content/" + folder, copy.Path(folder), std::filesystem::copy_options::recursive);
    }
    const bool isNew = !*damage.from;
    // The old text is read in full before the write begins, since it is an argument of the call.
    // If from no longer occurs in the file, the copy stays undamaged and the test fails for want
    // of the fault, which is the sign to bring the entry up to date.
    copy.Write(damage.file,
               isNew ? damage.to : ReplaceAll(Files::Read(copy.Path(damage.file)), damage.from, damage.to));

    // On Unix systems GoogleTest matches with POSIX extended expressions, which have no \d, so the
    // short form used in the list is spelt out here.
    const std::string fault = ReplaceAll(damage.fault, "\\d", "[0-9]");
    // One fitting message is enough. A single damage may well break several rules, and the further
    // messages are not held against it.
    EXPECT_THAT(CheckContent(copy.Path(), copy.Path("code")), Contains(ContainsRegex(fault)));
}

// The second argument names each test after its damage instead of a running number, so one damage
// can be run by name and keeps its name when the list grows.
INSTANTIATE_TEST_SUITE_P(, ContentCheckFinds, testing::ValuesIn(kDamages),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace wm
