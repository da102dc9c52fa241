/*
 * Feeds formula text to the parser and checks the statements, log lines and errors that come out.
 * Outline turns a statement tree into one line of text, so a whole parse compares as a string,
 * while ParseOne hands back one typed statement for checks on its parameters. The log is shared by
 * the cases, so its counts must be read around each parse.
 */
#include <gtest/gtest.h>

#include "abilities/formula/string_formula.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "tests/support/logged_errors.h"

namespace wm::test {
namespace {

/// The command words, with an if's terms and branches in brackets.
std::string Outline(const StatementList& statements) {
    std::vector<std::string> words;
    for (const StatementPtr& statement : statements) {
        // The reference stays valid while the word grows, as the recursive calls below fill
        // vectors of their own.
        std::string& word = words.emplace_back(statement->Name);
        const auto* branching = dynamic_cast<const IfStatement*>(statement.get());
        if (!branching) continue;
        if (const auto& condition = branching->Condition) {
            // Both tables are indexed by enumerator value, so their order must follow that of the
            // enums.
            constexpr const char* kLinks[] = {"", " all", " any"};
            constexpr const char* kOperators[] = {" eq ", " ne ", " gt ", " ge ", " lt ", " le "};
            word += kLinks[static_cast<int>(condition->LogicLink)];
            for (const auto& term : condition->SubCompareStatements) {
                word += "<" + term.Left + kOperators[static_cast<int>(term.Operator)] + term.Right + ">";
            }
        }
        word += "[" + Outline(branching->TrueOperations) + "][" + Outline(branching->FalseOperations) + "]";
    }
    return Join(words, " ");
}

template <class Statement>
Statement ParseOne(std::string_view formula) {
    // An empty list makes at(0) throw and another type makes the cast throw, so a wrong parse
    // fails the test. The statement is copied out before the parsed list goes away.
    return dynamic_cast<const Statement&>(*StringFormula::Parse(formula).at(0));
}

TEST(Formula, IsReadStatementByStatementAndLogsWhatItDrops) {
    const struct {
        const char* formula;
        const char* outline;
        const char* logged = nullptr;
    } cases[] = {
        {"AddAtk（Value：2）；AddHp(value: 1)", "addatk addhp"},
        {"faint()removebuff();xy", "faint removebuff"},
        {"三个字", ""},
        {"if(level>=2&&stage<3,faint();delay(),if(a=>1,faint()),ignored())",
         "if all<level ge 2><stage lt 3>[faint delay][if<a= gt 1>[faint][]]"},
        {"if(a!=1||nothing||b<=2,faint())", "if any<a ne 1><b le 2>[faint][]"},
        {"boom();faint()", "", "StringFormula解析失败：boom();faint()"},
        {"if(a==1,bang();faint())", "if<a eq 1>[faint][]", "StringFormula 不能识别的命令：bang"},
        {"faint();addhp(value:1", "faint", "StringFormula要解析的语句缺少配对的右括号：addhp(value:1"},
        {"if(a==1&&b==2||c==3,faint())", "if[faint][]", "StringFormula不能同时包含&&和||：a==1&&b==2||c==3"},
        {"if(a==1;b,faint())", "if[faint][]", "StringFormula比较语句中不能包含分号：a==1;b"},
        {"if(x()y,faint())", "if[faint][]", "StringFormula if语句的条件部分不能包含多余的语句：x()y"},
        {"addpetbyid(atk:what())", "addpetbyid", "StringFormula不能识别的语句：what()"},
    };
    for (const auto& [formula, outline, logged] : cases) {
        const int linesBefore = CountLogged("StringFormula");
        EXPECT_EQ(Outline(StringFormula::Parse(formula)), outline) << formula;
        // A case with a message wants it exactly once in the log, so no two cases may share one. A
        // case without wants no new StringFormula line.
        EXPECT_EQ(logged ? CountLogged(logged) : CountLogged("StringFormula") - linesBefore, logged ? 1 : 0) << formula;
    }
}

TEST(Formula, AFaultOfMeaningIsAnError) {
    std::string bottomless;
    // Builds 1.2 million characters of unclosed calls, which must end in an Error and not in a
    // stack overflow.
    for (int depth = 0; depth < 100'000; ++depth) bottomless += "addhp(value:";
    for (const std::string& formula :
         std::vector<std::string>{"addmindamage()", "addexp(value:x)", "damage(from:faint())", "addhp(value:1,value:2)",
                                  "if(faint(),faint())", "if(a==1)", bottomless}) {
        EXPECT_THROW(StringFormula::Parse(formula), Error) << formula.substr(0, 30);
    }
}

TEST(Formula, ParametersTakeTheirKindsOrKeepTheirDefaults) {
    // The 1.5 leaves Value empty, and neither junk without a colon nor a:b:c with two makes the
    // parse throw.
    EXPECT_TRUE(ParseOne<AddAtkStatement>("addatk(value:1.5,junk,a:b:c)").Value.IsEmpty());
    EXPECT_EQ(ParseOne<DamageStatement>("damage(percent:2)").Percent.Float(), 2.0f);
    EXPECT_EQ(ParseOne<AddRandPetStatement>("addrandpet(stg:any)").Stage, 1);
    EXPECT_EQ(ParseOne<SetPriceDeltaStatement>("setpricedelta()").Value.Int(), 0);
    EXPECT_EQ(ParseOne<DelayStatement>("delay(time:inf)").Time, 0);

    // A parameter's value may itself be a statement: atk holds a copyatk with its own percent. The
    // negative buff ID counts as not given.
    const auto summon = ParseOne<AddPetByIDStatement>("addpetbyid(id:7,atk:copyatk(percent:0.5,from:x),with_buff:-1)");
    EXPECT_EQ(summon.PetID.UInt(), 7u);
    EXPECT_EQ(dynamic_cast<const CopyAtkStatement&>(*summon.Atk.Statement()).Percent.Float(), 0.5f);
    EXPECT_TRUE(summon.WithBuffID.IsEmpty());
}

}  // namespace
}  // namespace wm::test
