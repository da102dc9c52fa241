/*
 * Turns formula text into statements by recursive descent. Parse normalises the text and lets
 * DeconstructStatement take one statement at a time off its front: a text without brackets is a
 * comparison, the word "if" goes to ParseIf, and anything else is looked up as a command. ParseIf
 * and ParseParameters call DeconstructStatement again for what is nested. The views passed between
 * these functions point into the normalised text, which must therefore outlive the parsing.
 */
#include "abilities/formula/string_formula.h"

#include <mutex>
#include <unordered_map>

#include "abilities/command_words.h"
#include "abilities/formula/formula_parameters.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm::StringFormula {
namespace {

constexpr auto kNowhere = std::string_view::npos;
/// Parsing and running both recurse once for each level of brackets.
constexpr int kMaxNesting = 32;
/// Those of two characters first, so that ">=" is not taken for ">".
constexpr std::string_view kOperators[] = {"==", "!=", ">=", "<=", ">", "<"};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != kNowhere;
}

/// No statement is as short as three characters, so such a rest is ignored.
bool HasMore(std::string_view rest) {
    return Utf8::Prefix(rest, 3).size() < rest.size();
}

// The null converts to StatementPtr, so a caller can log a fault and return in one line.
std::nullptr_t Drop(std::string_view fault, std::string_view text) {
    Log::Info(Concat(fault, text));
    return nullptr;
}

std::string Normalize(std::string_view formula) {
    // The whole text is changed, parameter values included, so command words and keys have to be
    // matched in lower case.
    constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {{"，", ","}, {"：", ":"}, {"；", ";"},
                                                                               {"（", "("}, {"）", ")"}, {" ", ""}};
    std::string text = ToLower(formula);
    for (const auto& [from, to] : kReplacements) text = ReplaceAll(text, from, to);
    return text;
}

// `open` must be the index of a "(". For "a(b(c))" and 1 the depth goes 1, 2, 1, 0 and the result
// is 6. The outermost call scans all the levels inside it, so too deep a nesting throws before any
// recursion into it.
std::size_t FindClosingBracket(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(' && ++depth > kMaxNesting) throw Error("A formula's brackets are nested too deeply");
        if (text[i] == ')' && --depth == 0) return i;
    }
    return kNowhere;
}

std::optional<CompareStatement::SubCompareStatement> ParseTerm(std::string_view term) {
    for (const std::string_view op : kOperators) {
        // The order of kOperators decides, not the place in the text: "level>=2" has no "==" or
        // "!=", so it is cut at ">=" into "level" and "2".
        if (const std::size_t at = term.find(op); at != kNowhere) {
            return {{std::string(term.substr(0, at)), std::string(term.substr(at + op.size())),
                     CompareStatement::ConvertStrignOperator(op)}};
        }
    }
    return std::nullopt;
}

StatementPtr ParseComparison(std::string_view text) {
    const bool hasAnd = Contains(text, "&&");
    const bool hasOr = Contains(text, "||");
    // Only asks whether there is an operator at all; the terms themselves are parsed below.
    if (!ParseTerm(text)) return Drop("StringFormula不能识别的语句：", text);
    if (hasAnd && hasOr) return Drop("StringFormula不能同时包含&&和||：", text);
    // Without a bracket the text comes here up to its very end, so "a==1;b==2" arrives in one
    // piece.
    if (Contains(text, ";")) return Drop("StringFormula比较语句中不能包含分号：", text);

    auto comparison = std::make_shared<CompareStatement>();
    if (hasAnd) comparison->LogicLink = CompareStatement::ELogicLink::And;
    if (hasOr) comparison->LogicLink = CompareStatement::ELogicLink::Or;
    // With neither link there is no "||" to split at, and the whole text is the one term.
    for (const std::string& piece : Split(text, hasAnd ? "&&" : "||")) {
        if (auto term = ParseTerm(piece)) comparison->SubCompareStatements.push_back(std::move(*term));
    }
    return comparison;
}

/// Unlike a whole formula, a branch goes on after a statement that does not parse.
StatementList ParseBranch(std::string_view rest) {
    StatementList statements;
    while (HasMore(rest)) {
        // `rest` is both input and output. That works because the input is taken by value before
        // the output is cleared. What comes back is empty or shorter, so the loop ends.
        if (StatementPtr statement = DeconstructStatement(rest, rest)) statements.push_back(std::move(statement));
    }
    return statements;
}

StatementPtr ParseIf(const std::vector<std::string_view>& pieces) {
    // An empty last piece is not counted, so "if(a==1,)" fails here, while an empty piece before
    // an else branch gives an empty TrueOperations.
    if (pieces.size() < 2) throw Error("An if needs a condition and what to do when it holds");
    auto statement = std::make_shared<IfStatement>();
    statement->Name = "if";

    std::string_view surplus;
    const StatementPtr condition = DeconstructStatement(pieces[0], surplus);
    statement->Condition = std::dynamic_pointer_cast<const CompareStatement>(condition);
    if (condition && !statement->Condition) throw Error(Concat("The condition of an if is a command: ", pieces[0]));
    // A comparison never leaves a surplus and a command has thrown above, so this is reached with
    // a surplus only when Condition is null.
    if (!surplus.empty()) Drop("StringFormula if语句的条件部分不能包含多余的语句：", pieces[0]);

    statement->TrueOperations = ParseBranch(pieces[1]);
    if (pieces.size() > 2) statement->FalseOperations = ParseBranch(pieces[2]);
    return statement;
}

FormulaParameters ParseParameters(const std::vector<std::string_view>& pieces) {
    FormulaParameters parameters;
    for (const std::string_view piece : pieces) {
        const auto parts = SplitString(piece, ':');
        // Skips a piece without exactly one key and one value, such as "value", "value:" or
        // "a:b:c". Colons inside brackets do not count.
        if (parts.size() != 2) continue;
        const std::string key(parts[0]);
        std::string_view surplus;
        // A value without brackets stays plain text, even if it looks like a comparison.
        if (!Contains(parts[1], "(")) {
            parameters.Add(key, FormulaValue(std::string(parts[1])));
        } else if (StatementPtr nested = DeconstructStatement(parts[1], surplus)) {
            parameters.Add(key, FormulaValue(std::move(nested)));
        } else {
            // Only this parameter is lost: the command is still made, and its Load finds the key
            // absent.
            Drop("StringFormula不能识别的语句：", parts[1]);
        }
    }
    return parameters;
}

}  // namespace

StatementList Parse(std::string_view formula) {
    const std::string text = Normalize(formula);
    StatementList statements;
    for (std::string_view rest = text, next; HasMore(rest); rest = next) {
        StatementPtr statement = DeconstructStatement(rest, next);
        // The statements before the fault are kept.
        if (!statement) {
            Drop("StringFormula解析失败：", rest);
            break;
        }
        statements.push_back(std::move(statement));
    }
    return statements;
}

StatementList ParseOnce(const std::string& formula) {
    static std::mutex mutex;
    static std::unordered_map<std::string, StatementList> parsed;
    // Held while parsing too, so ParseOnce must not be called from within Parse: the mutex is not
    // recursive. If Parse throws, nothing is stored and the same text throws again next time.
    const std::lock_guard lock(mutex);
    auto found = parsed.find(formula);
    if (found == parsed.end()) found = parsed.emplace(formula, Parse(formula)).first;
    return found->second;
}

StatementPtr DeconstructStatement(std::string_view statement, std::string_view& unusedString) {
    unusedString = {};
    if (statement.empty()) return nullptr;
    const std::size_t open = statement.find('(');
    if (open == kNowhere) return ParseComparison(statement);
    const std::size_t close = FindClosingBracket(statement, open);
    if (close == kNowhere) return Drop("StringFormula要解析的语句缺少配对的右括号：", statement);

    // Set before the inside is parsed, so a caller can go on behind a command that turns out to be
    // unknown. After a missing bracket it stays empty, which ends the caller's loop.
    unusedString = statement.substr(close + 1);
    if (unusedString.starts_with(';')) unusedString.remove_prefix(1);
    const std::string_view word = statement.substr(0, open);
    const auto pieces = SplitString(statement.substr(open + 1, close - open - 1), ',');
    return word == "if" ? ParseIf(pieces) : CreateNoneIfStateMent(word, ParseParameters(pieces));
}

std::vector<std::string_view> SplitString(std::string_view inputString, char splitChar) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < inputString.size(); ++i) {
        // Splitting "a:1,b:f(c:2,d:3)" at commas gives "a:1" and "b:f(c:2,d:3)", since the second
        // comma is at depth 1.
        depth += (inputString[i] == '(') - (inputString[i] == ')');
        if (inputString[i] != splitChar || depth != 0) continue;
        pieces.push_back(inputString.substr(start, i - start));
        start = i + 1;
    }
    if (start < inputString.size()) pieces.push_back(inputString.substr(start));
    return pieces;
}

StatementPtr CreateNoneIfStateMent(std::string_view name, const FormulaParameters& parameters) {
    const CommandWord* command = CommandWord::Find(name);
    if (!command) return Drop("StringFormula 不能识别的命令：", name);
    const auto statement = command->NewStatement();
    statement->Name = name;
    statement->Load(parameters);
    return statement;
}

}  // namespace wm::StringFormula
