#include <gmock/gmock.h>

#include "tests/support/logged_errors.h"
#include "tests/support/test_scope.h"

namespace {

/// Gives every test its scope, and fails one that ends with a logged error which it has not taken.
class UnexpectedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        wm::test::RestartLogRecording();
        wm::test::BeginTestScope();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        wm::test::EndTestScope();
        for (const std::string& error : wm::test::TakeErrors()) ADD_FAILURE() << "Unexpected logged error: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrors);
    return RUN_ALL_TESTS();
}
