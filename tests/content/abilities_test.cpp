/*
 * Checks the game's English descriptions against its rules. A Case names a card, food or buff, a
 * script to play and a pattern for the resulting story. ExpectAsDescribed takes the numbers out of
 * the description through Read, sets them into the pattern, plays the script on a fresh StagedGame
 * and searches the story it returns. The fixture reloads the tables before each test, and the
 * tests walk those tables rather than the cases, so a new row without a case fails. The last test
 * looks at the tables as a whole and asks whether they use the full vocabulary of commands and
 * triggers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "abilities/command_words.h"
#include "engine/base/format.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "tests/content/staged_game.h"
#include "tools/tables/phrase.h"

namespace wm::test {
namespace {

/// A script for a StagedGame, and a pattern that its story must contain. The blanks are filled from the ability's
/// English description, as a player would read it, so the cases outlive a change of balance.
struct Case {
    // Matched against a row's ImageName. For a card it is also the animal put on stage, while
    // foods and buffs are tried on a teddy.
    const char* subject;
    // Where the subject stands in our team, from 0 to 3. With slot 1 the subject is the A1 of the
    // story.
    int slot;
    // Steps parted by a comma and a space, each a verb with an optional object. StagedGame::Step
    // holds the verbs, and an unknown one throws.
    const char* script;
    // A regular expression over events that each end in "; ". A is our team, B the enemy's, S a
    // card in the shop and F a food, each followed by its slot, so "B." means any enemy. The
    // rabbit, staged with 100 attack, takes 10 from B0 and knocks out its 100 health; if its text
    // grants +2 attack, the pattern then wants "A1 atk+2". A closing $ or [^A] after a repeated
    // group makes the count exact, because one more such event would no longer match.
    const char* story;
};

// clang-format off
constexpr Case kCards[] = {
    {"chipmunk", 1, "clear, sell", "A1!; (F. is Beans; ){count}coins"},
    {"rabbit", 0, "fight", "^clash; A0 hp-10; B0 hp-100; A0!; A1 atk+{atk}; B0 faints"},
    {"hedgehog", 0, "fortify, fight", "^clash; A0 hp-10; B0 hp-100; A0!; B0 hp-{damage}; clash"},
    {"shrimp", 2, "fight", "^A2!; B0 hp-{damage}; clash"},
    {"clownfish", 1, "fight", "^clash; A0 hp-10; B0 hp-10; A1!; A1 atk+{atk}; clash"},
    {"caterpillar", 0, "fight", "^clash; A0 hp-10; B0 hp-100; A0!; A0 is Butterfly \\S+ level {level}"},
    {"ladybug", 1, "start", "^A1!; (S. hp+{hp}; ){4}$"},
    {"fly", 0, "tame, fight", "^[^!]*B0 faints; (A0!; A4 gets Grub {size} [^!]*){count}$"},
    {"robin", 1, "start", "^A1!; (S. atk+{atk}; ){count}(S. hp+{hp}; ){count}$"},
    {"hen", 0, "fight", "^clash; A0 hp-10; B0 hp-100; A0!; A4 gets Chick {size} "},
    {"goat", 1, "start", "^A1!; F. is eaten; A1 atk+{factor}; A1 hp+{factor}; $"},
    {"skunk", 1, "fight", "^A1!; (B. wears Stink; ){count}B0 buff"},
    {"llama", 1, "fight", "^clash; A0 hp-10; B0 hp-10; A1!; B1 hp-{damage}; clash"},
    {"oyster", 1, "end", "^A1!; A1 price+{last}; $"},
    {"jellyfish", 1, "fight", "^A1!; (A2 hp-{damage}; A0 hp-{damage}; ){count}clash"},
    {"penguin", 1, "end, start", "^A1!; A2 hp+{hp}; A0 hp+{hp}; A0 is Teddy 10/50 .*A2 is Teddy 10/50 "},
    {"ant", 1, "squander", "^A1!; A1 atk+{atk}; A1 hp+{hp}; $"},
    {"snail", 0, "fight", "^A0!; clash; A0 hp-{10-less}; "},
    {"goose", 1, "ally hen, fight", "A4 gets Chick .*A1!; B. hp-{damage}; "},
    {"bat", 0, "fight", "^clash; A0 hp-10; B0 hp-100; B0 faints; A0!; A0 hp+{hp}; clash"},
    {"sloth", 1, "end", "^A1!; A1 atk+{atk*12/last}; A1 hp+{hp*12/last}; $"},
    {"ram", 0, "fortify, fight", "^A0!; clash; A0 hp-10; B0 hp-{100+damage}; .*clash; A0 hp-10; B0 hp-100; "},
    {"otter", 0, "arm luck, fight", "^A0!; B0 is bare; B0 is [^;]*; B0 hp-{damage}; clash"},
    {"crab", 1, "end", "^A1!; (A. atk+{atk}; ){count}(A. is [^;]*; ){count}$"},
    {"beaver", 0, "fight", "A0 faints; A0!; A0 gets Log {size} level 1; A0 wears Thorns"},
    {"honeybee", 1, "start", "^A1!; (F. is Honey; ){count}$"},
    {"cricket", 1, "fight", "^A1!; A0 atk+{atk}; A2 atk+{atk}; A3 atk+{atk}; clash"},
    {"rooster", 1, "start", "^A1!; (F. price-{discount}; ){2}$"},
    {"duck", 0, "fight", "A0 faints; A0!; (A0 gets Duckling {size} level 1; ){count}[^A]"},
    {"crow", 1, "sell ally", "A1!; A1 atk+{atk}; A1 hp+{hp}; coins"},
    {"kangaroo", 0, "fight", "^A0!; A1 is swallowed; .*A0 faints; A0 gets Teddy \\S+ level {level}; "},
    {"camel", 1, "start, feed carrot", "F0 is eaten; A1 atk+{factor}; A1 hp+{factor}; $"},
    {"boar", 2, "fight", "^clash; A0 hp-10; B0 hp-10; A2!; A2 atk+{atk}; clash"},
    {"squid", 0, "fight", "A0 faints; A0!; A0 gets Decoy {share}/{last} "},
    {"pufferfish", 0, "fortify, fight", "A0 faints; A0!; (B. wears Venom; ){count}clash"},
    {"mosquito", 2, "fight", "^clash; A0 hp-10; B0 hp-10; A2!; B1 hp-{damage}; A2 atk+{atk}; clash"},
    {"butterfly", 0, "fight", "^A0!; A1 hp+{hp}; A2 hp+{hp}; A3 hp+{hp}; clash"},
    {"parrot", 1, "enemy chipmunk, fight", "^A1!; A1 learns skill {level}; clash"},
    {"dove", 1, "sell", "A1!; A0 hp+{hp}; A2 hp+{hp}; A3 hp+{hp}; coins"},
    {"flamingo", 1, "merge, merge", "^[^!]*A1!; A0 atk+{atk}; A0 hp+{hp}; [^!]*$"},
    {"gorilla", 1, "fight", "^A1!; A1 atk+{share}; clash"},
    {"leopard", 0, "fight", "^clash; A0 hp-10; B0 hp-100; B0 faints; A0!; B3 hp-{damage}; clash"},
    {"giraffe", 1, "treat carrot", "A1!; A0 atk+{atk}; A0 hp+{hp}; $"},
    {"dolphin", 1, "ally shrimp, fight", "^A1!; A0!; B0 hp-.; (B0 hp-.; ){count}clash"},
    {"turtle", 3, "fight", "^A3!; (A. wears Shield; A. buff; ){count}clash"},
    {"crocodile", 0, "fight", "^clash; A0 hp-10; B0 hp-100; A0!; B1 faints; "},
    {"spider", 0, "fight", "A0 faints; A0!; A0 gets Cobweb {size} "},
    {"cobweb", 0, "fight", "^A0!; B0 atk-.; clash; A0 hp-{last}; "},
    {"cockroach", 0, "fight", "^clash; A0 hp-10; B0 hp-100; A0!; A4 gets Grub {size} "},
    {"owl", 1, "rebuy", "A1!; (A2 is [^;]*; ){count}$"},
    {"swan", 1, "ally hen, fight", "A4 gets Chick .*A1!; A4 atk+{atk}; A4 hp+{hp}; "},
    {"elephant", 1, "fight", "^A1!; A3 hp+{share}; clash"},
    {"rhino", 0, "fight", "^clash; A0 hp-10; B0 hp-100; A0!; B1 hp-{share}; "},
    {"whale", 0, "fight", "A0 faints; A0!; (A0 gets Minnow {size} level 1; ){count}[^A]"},
    {"octopus", 1, "fight", "^A1!; (B. hp-{damage}; ){count}clash"},
    {"shark", 2, "fight", "^clash; A0 hp-10; B0 hp-10; A2!; A2 atk+{atk}; clash"},
    {"scorpion", 0, "fight", "^A0!; B0 hp-{share}; clash"},
    {"beetle", 1, "sell ally", "A1!; (A. atk+{atk}; ){count}(A. hp+{hp}; ){count}coins"},
    {"eagle", 1, "fight", "^A1!; B2 hp-{damage}; clash"},
    {"phoenix", 0, "fight", "A0 faints; A0!; A0 gets Living Ember {size} level 1; A0 wears Rebirth"},
    {"peacock", 0, "fight", "A0 faints; A0!; A0 gets \\w+ {size} level {level}; "},
};

// The subject is a teddy with 100 attack and 100 health in slot 1, so A1 is the eater. Patterns
// that begin with "eaten" leave open what the purchase logged before it; the beans are anchored at
// the start and so also pin their cost to nothing.
constexpr Case kFoods[] = {
    {"carrot", 1, "feed carrot", "eaten; A1 atk+{atk}; A1 hp+{hp}; $"},
    {"chestnut", 1, "feed chestnut", "eaten; A1 wears {buff}; $"},
    {"blueberries", 1, "feed blueberries", "eaten; (A. hp+{hp}; ){count}$"},
    {"corn", 1, "feed corn", "eaten; (S. atk+{atk}; ){4}(S. hp+{hp}; ){4}$"},
    {"coconut", 1, "feed coconut", "eaten; A1 wears {buff}; "},
    {"peanuts", 1, "feed peanuts, start", "eaten; A1 atk+{atk}; A1 hp+{hp}; .*A1 is Teddy 100/100 "},
    {"cheese", 1, "feed cheese", "eaten; A1 hp+{hp}; .*A0 is Mouse"},
    {"pineapple", 1, "feed pineapple", "eaten; (A. atk+{atk}; ){count}$"},
    {"egg", 1, "feed egg", "eaten; A1 wears {buff}; $"},
    {"watermelon", 1, "feed watermelon", "eaten; A1 atk+{atk}; A1 hp+{hp}; $"},
    {"ginger", 1, "feed ginger", "eaten; A1 wears {buff}; $"},
    {"cookie", 1, "feed cookie", "eaten; A1 wears {buff}; $"},
    {"pancakes", 1, "feed pancakes", "eaten; A1 wears {buff}; $"},
    {"coffee", 1, "feed coffee", "eaten; A1 wears {buff}; $"},
    {"grapes", 1, "feed grapes", "eaten; A1 atk+{atk}; A1 hp+{hp}; F2 is Carrot; $"},
    {"cake", 1, "feed cake", "eaten; A1 atk+{atk}; A1 hp+{hp}; A1 is [^;]* exp {last}; $"},
    {"stew", 1, "feed stew", "eaten; (A. atk+{atk}; ){4}(A. hp+{hp}; ){4}$"},
    {"peach", 1, "feed peach", "eaten; A1 wears {buff}; $"},
    {"honey", 1, "feed honey", "eaten; A1 atk+{atk}; A1 hp+{hp}; $"},
    {"beans", 1, "feed beans", "^coins+0; F0 is eaten; A1 hp+{hp}; $"},
};

// The wearer is a teddy with 100 attack and 100 health. Several cases also test how long a buff
// lasts: the shell must soften two clashes, while the shield is gone after the first and the next
// hit costs the full 10. Growth is followed by an egg, which puts another buff in its place, and
// the teddy must then be back at 100/100. Rebirth ends in [^g]*$ so that no second "gets" may
// follow.
constexpr Case kBuffs[] = {
    {"buff_shell", 0, "feed coconut, fight", "clash; A0 hp-{10-less}; .*clash; A0 hp-{10-less}; "},
    {"buff_shield", 0, "ally turtle, fight", "clash; A0 hp-{10-less}; B0 hp-100; A0 is bare; .*clash; A0 hp-10; "},
    {"buff_thorns", 0, "wear thorns, fortify, fight", "^clash; A0 hp-10; B0 hp-100; A0 buff; B0 hp-{damage}; clash"},
    {"buff_fury", 0, "wear fury, fight", "^A0 buff; A0 atk+{atk}; clash"},
    {"buff_venom", 2, "wear venom, fight", "^clash; A0 hp-10; B0 hp-10; A2 buff; A2 hp-{damage}; clash"},
    {"buff_brood", 0, "wear brood, fight", "A0 faints; A0 buff; A0 gets Chick {size} "},
    {"buff_rebirth", 0, "wear rebirth, fight", "A0 faints; A0 buff; A0 gets Teddy {size} [^g]*$"},
    {"buff_growth", 1, "wear growth, end, feed egg", "^A1 buff; A1 atk+{atk}; A1 hp+{hp}; .*A1 is Teddy 100/100 "},
    {"buff_spark", 1, "wear spark, fight", "^A1 buff; B. hp-{damage}; clash"},
    {"buff_luck", 1, "wear luck, start", "^A1 buff; coins+{last}; $"},
    {"buff_stink", 0, "wear stink, fight", "^A0 buff; A1 hp-{damage}; clash"},
};
// clang-format on

/// What a description promises under that name.
std::string Read(const std::string& text, const std::string& name) {
    // Group 1 of each pattern is the value, and the leftmost match in the text wins. "factor" and
    // "count" may also match the bare end of the text, which leaves the group empty and is read
    // below as 1. "last" takes the final number, whatever it measures.
    static const std::map<std::string, std::string> kPatterns = {
        {"atk", R"(\+(\d+)<sprite name="atk">)"},
        {"hp", R"(\+(\d+)<sprite name="hp">)"},
        {"damage", R"((\d+) (?:extra )?damage)"},
        {"less", R"((\d+) less)"},
        {"size", R"((\d+/\d+))"},
        {"share", R"((\d+)%)"},
        {"level", R"(level (\d))"},
        {"buff", R"(\[(\w+)\])"},
        {"last", R"((\d+)\D*$)"},
        {"factor", R"(×(\d+)|$)"},
        {"count", R"((\d+)(?: (?:random|front|enemies|animals|free|shop|more|times|[A-Z])|<sprite name="exp")|$)"},
    };
    // Calls Read again for a plain blank, so the computed blanks below rest on the same patterns
    // and throw the same error when the number is absent.
    const auto number = [&](const char* part) { return std::stoi(Read(text, part)); };
    // The staged attackers in these cases hit for 10, so a text that says "3 less" must show as a
    // loss of 7.
    if (name == "10-less") return ToText(10 - number("less"));
    // The subject attacks with 100, so "50 extra damage" must show as a loss of 150.
    if (name == "100+damage") return ToText(100 + number("damage"));
    // The staged shop falls back on food 1, and a discount can take off no more than that food
    // costs: a promise of 5 on a price of 3 shows as 3.
    if (name == "discount") return ToText(std::min(number("last"), StaticDataMgr::Instance().ItemDataMap.At(1).Price));
    // The division comes first and is a whole-number one: +2 with a last number of 5 gives 2 * (12
    // / 5) = 4, not 4.8.
    if (name.ends_with("*12/last"))
        return ToText(number(name.starts_with("atk") ? "atk" : "hp") * (12 / number("last")));

    // An unknown blank makes at() throw, so a misspelt name in a story cannot pass unnoticed.
    const auto match = Regex(kPatterns.at(name)).Find(text);
    // A description that lost its number stops the test here with the text quoted, instead of
    // leaving a hole in the pattern.
    if (!match) throw Error(Concat("'", text, "' tells no ", name));
    const std::string value = match->groups[1].empty() ? "1" : match->groups[1];
    // The braces turn the number into a repetition of the group before it: "2 random" gives {2},
    // and a text without such a number gives {1}.
    return name == "count" ? "{" + value + "}" : value;
}

// Plays one case at one level. The pattern is built from the description alone and the story from
// the rules alone, so a difference means that one of the two is wrong.
void ExpectAsDescribed(const Case& test, const char* card, int level, TextId description) {
    const std::string& text = StringMgr::Get(description, StringMgr::ELanguage::English);
    std::string pattern = Phrase::Fill(test.story, [&](const std::string& name) { return Read(text, name); });
    // Stories are written with a bare plus for legibility, but in a regular expression "atk+2"
    // would mean one or more k before the 2. Escaping after the blanks are filled covers the
    // written and the filled text alike.
    for (const std::string stat : {"atk", "hp", "price", "coins"})
        pattern = ReplaceAll(pattern, stat + "+", stat + "\\+");
    // A new stage for each check keeps one case's team, shop and random draws out of the next.
    const std::string story = StagedGame(card, level, test.slot).Play(test.script);
    // Find accepts a match anywhere in the story, so a pattern has to bring its own ^ or $ where
    // the beginning or the end matters.
    EXPECT_TRUE(Regex(pattern).Find(story))
        << test.subject << ": " << text << "\n  promises " << pattern << "\n  but " << story;
}

class Abilities : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so each one starts from freshly loaded
    // tables. The load assigns into the existing singleton, which keeps the reference mTables
    // good.
    Abilities() { LoadShippedTables(); }

    /// Fails when the row has no case.
    template <class Row>
    static const Case& CaseOf(std::span<const Case> cases, const Row& row) {
        // ImageName is a std::string, so the comparison with the const char* subject goes by
        // content and not by address.
        const auto found = std::ranges::find(cases, row.ImageName, &Case::subject);
        if (found == cases.end()) throw Error(row.ImageName + " is never staged");
        // The reference leads into one of the constexpr arrays, not into the span, so it stays
        // good after the call.
        return *found;
    }

    const StaticDataMgr& mTables = StaticDataMgr::Instance();
};

TEST_F(Abilities, EverySkillDoesWhatItSaysAtEveryLevel) {
    for (const auto& [id, card] : mTables.CardDataMap) {
        int level = 0;
        // The level rises with each skill found: a card with three skills is staged at levels 1, 2
        // and 3 against three descriptions, using the same case. A card without skills is never
        // looked up and needs no case.
        for (const uint32_t skill : {card.SkillID1, card.SkillID2, card.SkillID3}) {
            if (skill == 0) continue;
            ExpectAsDescribed(CaseOf(kCards, card), card.ImageName.c_str(), ++level,
                              mTables.SkillDataMap.At(skill).Description);
        }
    }
}

TEST_F(Abilities, EveryFoodDoesWhatItSays) {
    for (const auto& [id, food] : mTables.ItemDataMap)
        ExpectAsDescribed(CaseOf(kFoods, food), "teddy", 1, food.Description);
}

TEST_F(Abilities, EveryBuffDoesWhatItSays) {
    for (const auto& [id, buff] : mTables.BuffDataMap)
        ExpectAsDescribed(CaseOf(kBuffs, buff), "teddy", 1, buff.Description);
}

// Guards the vocabulary from the other side: a command or a trigger that no row uses would have no
// case above to try it.
TEST_F(Abilities, TogetherTheyUseEveryWordAndEveryTriggerThatCanFire) {
    std::string formulas;
    // These two are put in beforehand, so the tables need not use them. The other 17 of the 19
    // expected below must come from rows.
    std::set<ETriggerType> triggers{ETriggerType::战斗结束时, ETriggerType::伙伴技能触发时};
    const auto gather = [&](const auto& table) {
        for (const auto& [id, row] : table) {
            // The leading space lets the search below find a command at the very start of a
            // formula too, and keeps formulas apart from one another.
            formulas += " " + ToLower(row.EffectString);
            // Rows of a table without a TriggerType add their formula alone; the check happens at
            // compile time, so one lambda serves all three tables.
            if constexpr (requires { row.TriggerType; }) triggers.insert(row.TriggerType);
        }
    };
    gather(mTables.SkillDataMap);
    gather(mTables.BuffDataMap);
    gather(mTables.ItemDataMap);

    for (const CommandWord& command : CommandWord::TypeDic()) {
        // The space before and the bracket after make it a whole-word search: " atk(" is not found
        // inside " addatk(".
        EXPECT_NE(formulas.find(Concat(" ", command.Word, "(")), std::string::npos) << command.Word;
    }
    EXPECT_EQ(triggers.size(), 19u);
}

}  // namespace
}  // namespace wm::test
