#pragma once

#include "abilities/formula/statements.h"

/// The parser of the effect formula language, as in `addatk(value:2);if(scene==battle,damage(value:3))`.
///
/// A fault of syntax is logged (every such line begins with "StringFormula") and its statement dropped. A fault of
/// meaning, such as a repeated key, is an Error.
namespace wm::StringFormula {

/// Capitals, blanks and full-width punctuation make no difference. Stops at the first statement that does not parse.
StatementList Parse(std::string_view formula);
/// Parses each text only the first time: foods and buffs are made all through a game.
StatementList ParseOnce(const std::string& formula);

/// Takes one statement off the front of a normalised text; null when it does not parse.
StatementPtr DeconstructStatement(std::string_view statement, std::string_view& unusedString);
/// Splits at the separators outside brackets. An empty last piece is left out.
std::vector<std::string_view> SplitString(std::string_view inputString, char splitChar);
/// Null for an unknown command word.
StatementPtr CreateNoneIfStateMent(std::string_view name, const FormulaParameters& parameters);

}  // namespace wm::StringFormula
