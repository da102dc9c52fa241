// The game is killed again and again on one data folder. Each life is a child process that the monkey plays.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <thread>

#include "engine/base/files.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/save/page_store.h"
#include "foundation/save/paged_data_base.h"
#include "profile/global_data.h"
#include "rules/pending_pve_game.h"
#include "scenes/game/game_data_center.h"
#include "tests/support/game/game_test.h"
#include "tools/play/monkey.h"

namespace wm::test {
namespace {

constexpr int kKillsEach = 50;
constexpr double kPromisedSeconds = 5;
constexpr char kStamp[] = "TestFrame";
constexpr std::array<std::string_view, 4> kPages = {PlayerData::DataPageName, LevelProgress::DataPageName,
                                                    Achievement::DataPageName, GlobalData::PENDING_PVE_GAME_PAGE};

/// What outlasts a life, in memory that the processes share. Frames are counted through all lives.
struct Ledger {
    std::atomic<int> frame = 0;
    /// For each page, the frame of its last change that is old enough to be on the disk.
    std::array<std::atomic<int>, kPages.size()> due{};
};

/// Before each frame it writes that frame's number into every page, behind the store's back, so that a file tells when
/// it was taken. After the frame it notes the pages that the game has changed.
class Bookkeeper {
public:
    explicit Bookkeeper(Ledger& ledger) : mLedger(ledger) {}

    void BetweenFrames() {
        PageStore& store = *PagedDataBase::Store();
        store.WaitForBatch();  // The promise is "plus the write", and here a second lasts milliseconds.
        for (std::size_t i = 0; i < kPages.size(); ++i) {
            DataPage* page = store.FindPage(kPages[i]);
            auto& changes = mChanges[i];
            if (!page) {
                changes.clear();
                continue;
            }
            if (page->IsDirty()) changes.emplace_back(Time::Now(), mLedger.frame);
            for (; !changes.empty() && Time::Now() - changes.front().first > kPromisedSeconds + Time::Delta();
                 changes.pop_front()) {
                mLedger.due[i] = changes.front().second;
            }
            page->SetInt(kStamp, mLedger.frame + 1);
            page->ResetDirty();
        }
        ++mLedger.frame;
    }

private:
    Ledger& mLedger;
    std::array<std::deque<std::pair<double, int>>, kPages.size()> mChanges;
};

void KillIn(std::chrono::microseconds delay) {
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
}

class KillTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Ends by SIGKILL, or with a message and an exit code when something is wrong.
    [[noreturn]] void Live(Ledger& ledger, int seed) noexcept {
        const Log::Listener listener([](Log::ELevel level, std::string_view text) {
            if (level != Log::ELevel::Error) return;
            std::fprintf(stderr, "%.*s\n", Count(text), text.data());
            _exit(1);
        });
        // A third of the lives end inside a write, which a moment taken from the clock would hardly ever hit.
        std::mt19937 random(seed);
        std::atomic<int> fileSteps = seed % 3 == 0 ? 1 + static_cast<int>(random() % 60) : -1;
        Files::SetFaultHook([&](Files::EStep step, const std::string&) {
            return step != Files::EStep::Read && --fileSteps == 0 ? raise(SIGKILL) : 0;
        });
        const int lastFrame = ledger.frame + static_cast<int>(random() % 400);

        Launch({.seed = seed});
        Frames();
        Bookkeeper bookkeeper(ledger);
        AfterFrame = [&] {
            bookkeeper.BetweenFrames();
            if (ledger.frame == lastFrame + 1) KillIn(std::chrono::microseconds(random() % 2000));
        };
        SkipMenuGuides();
        GlobalData::PlayerData.AddDiamond(10);
        GameDataCenter::CurLevelID = 1;
        JumpToScene(seed % 2 == 0 ? "Menu" : "Game");
        Time::SetScale(4);
        for (Monkey monkey(*this, seed);;) monkey.Move();
    }
};

TEST_P(KillTest, TheGameStartsAgainWithAllThatIsOlderThanFiveSeconds) {
    void* shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Ledger& ledger = *new (shared) Ledger;
    StaticDataMgr::Instance().LoadData();  // Once for all lives.

    for (int seed = GetParam() * kKillsEach; seed < (GetParam() + 1) * kKillsEach; ++seed) {
        SCOPED_TRACE(seed);
        const pid_t life = fork();
        if (life == 0) Live(ledger, seed);
        int status = 0;
        ASSERT_EQ(waitpid(life, &status, 0), life);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it failed by itself: " << status;

        PageStore saves;
        saves.LoadAllPages();
        for (std::size_t i = 0; i < kPages.size(); ++i) {
            const DataPage* page = saves.FindPage(kPages[i]);
            // The end of a level deletes its page at once.
            if (!page && kPages[i] == GlobalData::PENDING_PVE_GAME_PAGE) ledger.due[i] = 0;
            ASSERT_GE(page ? page->GetInt(kStamp) : 0, ledger.due[i].load()) << kPages[i];
        }
    }
    EXPECT_GT(ledger.due.front(), ledger.frame / 2) << "few lives were long enough to prove anything";
    munmap(shared, sizeof(Ledger));
}

INSTANTIATE_TEST_SUITE_P(LongRuns, KillTest, testing::Range(0, 4));

}  // namespace
}  // namespace wm::test
