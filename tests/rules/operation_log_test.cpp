/*
 * Checks the log of operations that battles and the shop hand out for playback: reordering
 * entries, reading them from the front, and attaching named values to one entry. A log of five
 * lettered entries makes an order readable as a string.
 */
#include <gtest/gtest.h>

#include "rules/battle_result.h"
#include "rules/game_card.h"
#include "tests/support/logged_errors.h"

namespace wm {
namespace {

/// A log of the operations A to E, each of which carries its letter.
class Letters : public BattleResult {
public:
    Letters() {
        for (const char letter : {'A', 'B', 'C', 'D', 'E'}) Record(EOperationType::对撞).Value = letter;
    }
    std::string Order() const {
        std::string order;
        for (const auto& operation : ToArray()) order += static_cast<char>(operation->Value);
        return order;
    }
};

TEST(OperationLog, MovesAnOperationBeforeAnother) {
    const std::tuple<int, int, const char*> cases[] = {
        {1, 3, "ACBDE"}, {3, 1, "ADBCE"}, {1, 2, "ABCDE"}, {1, 5, "ABCDE"}, {-1, 2, "ABCDE"}};
    for (const auto& [from, to, order] : cases) {
        Letters log;
        log.MoveTo(from, to);
        EXPECT_EQ(log.Order(), order) << from << " to " << to;
    }
}

TEST(OperationLog, GathersOperationsAndLeavesAStrangersPlaceOpen) {
    Letters log;
    log.ResortTheseTogether({log.Peek(1), log.Peek(4)});
    EXPECT_EQ(log.Order(), "ABECD");

    Letters other;
    // The first entry belongs to the other log. It is not inserted, but its place counts, so E
    // lands one further back, behind C.
    other.ResortTheseTogether({log.Peek(0), other.Peek(1), other.Peek(4)});
    EXPECT_EQ(other.Order(), "ABCED");
}

TEST(OperationLog, IsPlayedFromTheFrontUntilEmpty) {
    Letters log;
    EXPECT_THROW(log.Peek(5), Error);
    std::string played;
    while (const auto operation = log.Get()) played += static_cast<char>(operation->Value);
    EXPECT_EQ(played, "ABCDE");
    // An index past the end throws while the log has entries, but an emptied log answers with
    // null.
    EXPECT_EQ(log.Peek(3), nullptr);
}

TEST(ExtraParams, AreAddedOnceAndReadAsTheirExactType) {
    BattleOperation operation;
    operation.AddExtraParam("id", Value(7u));
    EXPECT_EQ(operation.GetExtraParam<Value>("id")->UInt32(), 7u);
    EXPECT_EQ(operation.GetExtraParam<Value>("id")->ValueType(), Value::EValueType::UInt32);
    // There is no conversion, not even from unsigned to signed. A missing name gives null, while a
    // wrong type throws.
    EXPECT_THROW(operation.GetExtraParam<Value>("id")->Int32(), Error);
    EXPECT_THROW(operation.GetExtraParam<GameCard>("id"), Error);
    EXPECT_EQ(operation.GetExtraParam<GameCard>("card"), nullptr);
    EXPECT_THROW(operation.AddExtraParam("id", Value(8u)), Error);
    EXPECT_EQ(test::TakeErrors("already "), 1);
}

}  // namespace
}  // namespace wm
