/*
 * Puts the paged save store under failing disks, damaged files, deletions and killed processes,
 * and checks what is left on disk. A change marks a page dirty; Step gathers dirty pages into a
 * batch after five seconds, Flush writes one page directly, and WaitForBatch must come before a
 * look at a batch's files. A fault hook sees each file step and can return an error number to make
 * it fail, or 0 to let it go on. Errors are taken from the log and compared, so repeated messages
 * count as failures too.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "foundation/save/binary_form.h"
#include "foundation/save/page_file.h"
#include "foundation/save/page_store.h"
#include "foundation/save/paged_data_base.h"
#include "tests/foundation/world_test.h"

namespace wm::test {
namespace {

using Files::EStep;
using testing::ElementsAre;
using testing::HasSubstr;

// Setting a value and marking the page are separate calls, and a batch takes marked pages. Use it
// on undamaged pages, since GetOrCreatePage gives null for a damaged one.
void Change(PageStore& store, std::string_view page, int value) {
    store.GetOrCreatePage(page)->SetInt("n", value);
    store.MarkPageDirty(page);
}

std::string PathOf(std::string_view page) {
    // StoragePath brings its own trailing separator.
    return Concat(PageStore::StoragePath(), page, ".dat");
}

/// The permission bits.
int ModeOf(const std::string& path) {
    struct stat status {};
    // The mask strips the file type, leaving values such as 0600. A path that cannot be examined
    // gives -1, which equals no mode.
    return stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
}

// Reads the file itself and not the store's memory, so it shows what a new run would find. Decode
// throws on a damaged file, so each use also checks that the page is whole.
DataPage Stored(std::string_view page) {
    static const std::string key = PageFile::DeriveKey();
    return PageFile::Decode(Files::Read(PathOf(page)), key).page;
}

class SavePagesTest : public WorldTest {
protected:
    // The hook is global, and several hooks refer to locals of a test body, so none may stay set
    // for the next test.
    ~SavePagesTest() override { Files::SetFaultHook(nullptr); }

    /// Ends the store that runs, if any, and starts another.
    void Restart() {
        Destroy(Object::Find("Store"));
        // Destruction takes effect as frames run. Without them the old store would still exist,
        // and the new one would be refused as a second instance.
        Frames();
        Object::Create("Store").Add<PagedDataBase>();
        PagedDataBase::LoadAllPages();
    }
};

TEST_F(SavePagesTest, EveryKindComesBackAsItselfAndAsNothingElse) {
    // Includes an empty value and a non-ASCII text, so that both have to survive the binary form.
    const BoxedMap extra = {{"QualityLevel", 2}, {"flag", true}, {"nothing", {}}, {"text", std::string("é")}};
    Restart();
    PagedDataBase::SetInt("P", "int", -1);
    PagedDataBase::SetUInt("P", "uint", UINT32_MAX);
    PagedDataBase::SetShort("P", "short", -2);
    PagedDataBase::SetUShort("P", "ushort", 3);
    PagedDataBase::SetLong("P", "long", INT64_MIN);
    PagedDataBase::SetFloat("P", "float", 0.1f);
    PagedDataBase::SetString("P", "text", "勇者");
    PagedDataBase::SetBool("P", "bool", true);
    PagedDataBase::SetObject("P", "set", IdSet{9, 2});
    PagedDataBase::SetObject("P", "map", IdMap{{9, -1}, {2, 5}});
    PagedDataBase::SetObject("P", "extra", extra);
    // Ending the store writes its pages and the new one loads them, so the values below come from
    // disk.
    Restart();
    EXPECT_EQ(PagedDataBase::GetInt("P", "int"), -1);
    EXPECT_EQ(PagedDataBase::GetUInt("P", "uint"), UINT32_MAX);
    EXPECT_EQ(PagedDataBase::GetShort("P", "short"), -2);
    EXPECT_EQ(PagedDataBase::GetUShort("P", "ushort"), 3);
    EXPECT_EQ(PagedDataBase::GetLong("P", "long"), INT64_MIN);
    EXPECT_EQ(PagedDataBase::GetFloat("P", "float"), 0.1f);
    EXPECT_EQ(PagedDataBase::GetString("P", "text"), "勇者");
    EXPECT_TRUE(PagedDataBase::GetBool("P", "bool"));
    // The order 9, 2 is the order of insertion; a sorted set would give 2, 9.
    EXPECT_THAT(PagedDataBase::GetObject<IdSet>("P", "set"), ElementsAre(9, 2));
    EXPECT_EQ(PagedDataBase::GetObject<IdMap>("P", "map"), (IdMap{{9, -1}, {2, 5}}));
    EXPECT_EQ(PagedDataBase::GetObject<BoxedMap>("P", "extra"), extra);
    EXPECT_EQ(H::DeepCopyByBinary(extra), extra);

    // Kinds are not converted into each other: an unsigned short asked for as an int gives the
    // default, without an error. The object of the wrong type below gives its default too, but is
    // logged.
    EXPECT_EQ(PagedDataBase::GetInt("P", "ushort", 7), 7);
    EXPECT_THAT(PagedDataBase::GetObject("P", "map", IdSet{7}), ElementsAre(7));
    EXPECT_THAT(TakeErrors(), ElementsAre("类型转换失败：键=map，目标类型=IdSet，实际类型=IdMap"));

    PagedDataBase::DeleteAllKeysWithPrefix("P", "u");
    EXPECT_FALSE(PagedDataBase::HasKey("P", "uint"));
    EXPECT_TRUE(PagedDataBase::HasKey("P", "int"));
    PagedDataBase::DeleteAllPages();
    Restart();
    EXPECT_FALSE(PagedDataBase::HasKey("P", "int"));
}

TEST_F(SavePagesTest, NeedsExactlyOneStoreAndPlainNames) {
    // Without a store a read still answers, with the default given, and logs an error.
    EXPECT_EQ(PagedDataBase::GetInt("P", "n", 4), 4);
    EXPECT_EQ(TakeErrors("PageDataStorage instance is not initialized!"), 1);
    Restart();
    // The handle turns false once its object is destroyed, which shows that the refused store
    // takes its whole object with it.
    const Handle second(&Object::Create("Second"));
    second->Add<PagedDataBase>();
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(TakeErrors("PageDataStorage instance already exists!"), 1);
    // A page's name becomes part of a file name, so separators of either kind and the empty name
    // are refused.
    for (const char* name : {"../P", "a/b", "a\\b", ""}) PagedDataBase::SetInt(name, "n", 1);
    EXPECT_EQ(TakeErrors("cannot be the name of a page"), 4);
}

TEST_F(SavePagesTest, ChangesAreWrittenInOneBatchAfterFiveSeconds) {
    std::vector<std::string> written;
    Files::SetFaultHook([&](EStep step, const std::string& path) {
        if (step == EStep::Rename) written.push_back(path);
        return 0;
    });
    PageStore store;
    // Creating a page without marking it writes nothing, however long the step. Those 60 seconds
    // do not count towards the wait of later changes either.
    store.GetOrCreatePage("OnlyRead");
    store.Step(60);
    // B is marked twice but written once, in the place of its first marking.
    for (const char* page : {"B", "Deleted", "A", "B"}) Change(store, page, 1);
    store.DeletePage("Deleted");
    store.Step(4.9f);
    store.WaitForBatch();
    EXPECT_THAT(written, ElementsAre());
    // 4.9 + 0.2 seconds pass the limit of five, so the batch starts here, before A is changed to
    // 2.
    store.Step(0.2f);
    Change(store, "A", 2);
    store.WaitForBatch();
    EXPECT_THAT(written, ElementsAre(PathOf("B"), PathOf("A")));
    EXPECT_EQ(Stored("A").GetInt("n"), 1) << "the batch writes a copy";
}

TEST_F(SavePagesTest, WaitingCopyNeitherRevivesNorOverwritesAPage) {
    std::promise<void> release;
    Files::SetFaultHook([released = release.get_future().share()](EStep, const std::string& path) {
        // Holds the batch at its first page while copies of the other two wait behind it. Other
        // paths must pass freely, because the Flush below runs before the release and would
        // otherwise never return.
        if (path.find("Slow.dat") != std::string::npos) released.wait();
        return 0;
    });
    PageStore store;
    for (const char* page : {"Slow", "Deleted", "Flushed"}) Change(store, page, 1);
    store.SaveDirtyPagesAsync();
    store.DeletePage("Deleted");
    Change(store, "Flushed", 2);
    store.Flush("Flushed");
    release.set_value();
    // The batch now reaches its old copies. It has to skip both: one would bring back a deleted
    // file, the other would replace the flushed 2 with 1.
    store.WaitForBatch();
    EXPECT_FALSE(Files::Exists(PathOf("Deleted")));
    EXPECT_EQ(Stored("Flushed").GetInt("n"), 2);
}

TEST_F(SavePagesTest, StrayCopyIsAPageOfItsOwnAndOtherVersionsStillLoad) {
    PageStore store;
    Change(store, "Profile", 2);
    store.Flush("Profile");
    // The content calls itself "Profile" and carries version 2, but the file has another name. The
    // page is known by its file name, so it cannot take the place of the real one.
    Files::WriteAtomically(PathOf("Profile copy"), PageFile::Encode(DataPage("Profile"), 2, PageFile::DeriveKey()));
    store.LoadAllPages(
        [&](const std::string& name, int found, int expected, DataPage&) { story += Concat(name, found, expected); });
    // Name, found version 2 and expected version 1, run together.
    EXPECT_EQ(story, "Profile copy21");
    store.SaveAllPages();
    // The copy holds no "n", so a mix-up while saving would lose the 2.
    EXPECT_EQ(Stored("Profile").GetInt("n"), 2);
}

TEST_F(SavePagesTest, EachFailingFileOperationLeavesAWholePageAndIsRetried) {
    PageStore store;
    Change(store, "P", 0);
    store.Flush("P");
    int failing = 1;
    // Each round makes one later file operation fail, until a save has fewer operations than the
    // number chosen. That last round runs without a failure and ends the loop.
    for (bool failed = true; failed; ++failing) {
        int calls = 0;
        bool renamed = false;
        Files::SetFaultHook([&](EStep step, const std::string&) {
            // Follows the last step seen. Once the folder's sync is reached, the rename is done
            // and the new content is in place even if that sync fails.
            renamed = step == EStep::SyncFolder;
            return ++calls != failing ? 0 : step == EStep::Rename ? EACCES : ENOSPC;
        });
        Change(store, "P", failing);
        store.Step(5);
        store.WaitForBatch();
        Files::SetFaultHook(nullptr);
        failed = calls >= failing;
        // In round 3 the file holds 3 after a failed folder sync and 2 after an earlier failure,
        // never a part of either.
        EXPECT_EQ(Stored("P").GetInt("n"), renamed ? failing : failing - 1) << "call " << failing;
        EXPECT_EQ(TakeErrors("while saving page P"), failed ? 1 : 0);
        EXPECT_FALSE(Files::Exists(PathOf("P") + ".tmp"));
        // No new change is made: the failed page is still due and goes out with the next batch.
        store.Step(5);
        store.WaitForBatch();
        ASSERT_EQ(Stored("P").GetInt("n"), failing);
        // The log is counted over all rounds. Each failed round adds one message, and the last
        // round, which had no failure, adds none.
        EXPECT_EQ(CountLogged("Page P is saved again"), failing - (failed ? 0 : 1));
    }
    // With N operations the counter ends at N + 2, so more than 8 means at least 7.
    EXPECT_GT(failing, 8) << "create, several writes, sync, close, rename and the folder's sync";
}

TEST_F(SavePagesTest, EveryChangedByteAndEveryTruncationIsRefusedAndLeftOnDisk) {
    PageStore store;
    DataPage page("P");
    page.SetString("NickName", "Zoë");
    const std::string key = PageFile::DeriveKey();
    const std::string whole = PageFile::Encode(page, 1, key);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        // Starting at 1 leaves out the XOR with 0, which would change nothing.
        for (int change = 1; change < 256; ++change) {
            changed[at] = static_cast<char>(whole[at] ^ change);
            ASSERT_THROW(PageFile::Decode(changed, key), Error) << "byte " << at;
        }
        // After the loop the byte still has its last change, all bits flipped. The cut copy keeps
        // the first bytes up to this position, so the first round also tries an empty file.
        for (const std::string& damaged : {changed, whole.substr(0, at)}) {
            Files::WriteAtomically(PathOf("P"), damaged);
            store.LoadAllPages();
            EXPECT_EQ(store.GetOrCreatePage("P"), nullptr);
            // Neither call may touch the file of a page that could not be read, as it is the only
            // copy of the player's data.
            store.DeletePage("P");
            store.SaveAllPages();
            ASSERT_EQ(Files::Read(PathOf("P")), damaged);
            // Below 16 bytes the reason is fixed. Longer files can fail for different reasons, so
            // just the start is compared.
            const char* const why = damaged.size() < 16 ? "Failed to load page P: 文件损坏" : "Failed to load page P: ";
            ASSERT_THAT(TakeErrors(), ElementsAre(HasSubstr(why), HasSubstr("Page P already exists in storage!")));
        }
    }
}

TEST_F(SavePagesTest, FolderInAPagesPlaceOutlivesEveryPageOperation) {
    namespace fs = std::filesystem;
    // A folder with the name of a page file cannot be read as one, so it is listed as damaged and
    // handled like a broken page.
    fs::create_directories(PathOf("P") + "/inside");
    Files::Write(PathOf("P") + "/inside/backup", "the player's");
    PageStore store;
    Change(store, "Kept", 1);
    store.Flush("Kept");
    store.LoadAllPages();
    EXPECT_THAT(store.DamagedPages(), ElementsAre("P"));
    EXPECT_EQ(store.GetOrCreatePage("P"), nullptr);
    EXPECT_EQ(store.GetOrCreatePage("P"), nullptr);
    store.DeletePage("P");
    store.Flush("P");
    store.SaveAllPages();
    store.DeleteAllPages();
    EXPECT_EQ(Files::Read(PathOf("P") + "/inside/backup"), "the player's");
    EXPECT_FALSE(Files::Exists(PathOf("Kept")));
    // One error from loading and one for each of the two accesses. Deleting, flushing and saving
    // such a page log nothing.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("while loading page P"), HasSubstr("Page P already exists in storage!"),
                            HasSubstr("Page P already exists in storage!")))
        << "at every access";
}

TEST_F(SavePagesTest, DeletionThatFailsNeverThrowsAndIsTriedAgain) {
    PageStore store;
    for (const char* page : {"Gone", "Again"}) {
        Change(store, page, 1);
        store.Flush(page);
    }
    bool denied = true;
    Files::SetFaultHook([&](EStep step, const std::string&) { return denied && step == EStep::Remove ? EACCES : 0; });
    for (const char* page : {"Gone", "Again"}) EXPECT_NO_THROW(store.DeletePage(page));
    EXPECT_TRUE(Files::Exists(PathOf("Gone")) && Files::Exists(PathOf("Again")));
    EXPECT_EQ(TakeErrors("Permission denied"), 2);

    Change(store, "Again", 2);  // Made anew, it replaces the file that would not go.
    store.Step(5);
    store.WaitForBatch();
    EXPECT_EQ(Stored("Again").GetInt("n"), 2);
    EXPECT_TRUE(Files::Exists(PathOf("Gone")));
    // The batch's own attempt at "Gone" was refused again, but only the first refusal is logged.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>()) << "told once";
    denied = false;
    store.Step(5);
    // No wait is needed, since Step retries deletions itself and not in the batch.
    EXPECT_FALSE(Files::Exists(PathOf("Gone")));
    // Writing "Again" cancelled its pending deletion; otherwise this retry would remove the new
    // file.
    EXPECT_EQ(Stored("Again").GetInt("n"), 2);
    EXPECT_EQ(CountLogged("Page Gone is deleted"), 1);
}

TEST_F(SavePagesTest, DeletingAllGoesOnPastAFileThatWillNotGoAndTriesItAgain) {
    Restart();
    for (const char* page : {"A", "B", "C"}) {
        PagedDataBase::SetInt(page, "n", 1);
        PagedDataBase::Flush(page);
    }
    // Atomic because the hook may also run on the batch's thread.
    std::atomic<bool> denied = true;
    Files::SetFaultHook([&](EStep step, const std::string& path) {
        const bool isKept = path.ends_with("/A.dat") || path.ends_with("/B.dat");
        return denied && isKept && step == EStep::Remove ? EACCES : 0;
    });
    PagedDataBase::DeleteAllPages();
    EXPECT_EQ(TakeErrors("Permission denied"), 2);
    EXPECT_FALSE(Files::Exists(PathOf("C")));
    PagedDataBase::SetInt("B", "n", 2);  // Made anew, it replaces the file that would not go.
    EXPECT_EQ(PagedDataBase::GetInt("B", "n"), 2);
    denied = false;
    // Starts a batch without waiting five seconds, which also retries the deletions still owed.
    PagedDataBase::Store()->SaveDirtyPagesAsync();
    PagedDataBase::Store()->WaitForBatch();
    EXPECT_FALSE(Files::Exists(PathOf("A")));
    EXPECT_EQ(Stored("B").GetInt("n"), 2);
}

TEST_F(SavePagesTest, AHeldPageKeepsRetriesToTheirPaceAndIsWrittenOnceLetGo) {
    PageStore store;
    Change(store, "Gone", 1);
    store.Flush("Gone");
    std::atomic<int> removals = 0;
    Files::SetFaultHook([&](EStep step, const std::string&) { return step == EStep::Remove ? ++removals, EACCES : 0; });
    store.DeletePage("Gone");
    store.HoldPage("Held", true);
    Change(store, "Held", 1);
    store.Step(5);
    // 100 * 0.02 is 2 seconds, less than the pace of five. A held page stays dirty, and that must
    // not turn each frame into another attempt.
    for (int frame = 0; frame < 100; ++frame) store.Step(0.02f);
    EXPECT_EQ(removals, 2) << "at the deletion and at the batch";
    // Holding a page back is not a failure to save.
    EXPECT_FALSE(store.IsSavingFailing());
    EXPECT_FALSE(Files::Exists(PathOf("Held")));
    store.HoldPage("Held", false);
    // No Step comes between letting go and this wait, so HoldPage itself must have started the
    // write.
    store.WaitForBatch();
    EXPECT_EQ(Stored("Held").GetInt("n"), 1) << "at once";
    EXPECT_EQ(TakeErrors("Cannot delete page Gone"), 1);
}

TEST_F(SavePagesTest, AFileThatWouldNotGoIsDeletedByTheFinalWrite) {
    Restart();
    PagedDataBase::SetInt("Gone", "n", 1);
    PagedDataBase::Flush("Gone");
    Files::SetFaultHook([](EStep step, const std::string&) { return step == EStep::Remove ? EACCES : 0; });
    PagedDataBase::DeletePage("Gone");
    EXPECT_EQ(TakeErrors("Cannot delete page Gone"), 1);
    // The disk works again before the store ends, which leaves its last write as the one chance to
    // remove the file.
    Files::SetFaultHook(nullptr);
    Destroy(Object::Find("Store"));
    Frames();
    EXPECT_FALSE(Files::Exists(PathOf("Gone")));
}

TEST_F(SavePagesTest, FailedWritesAndDeletionsOfOnePageAreToldApart) {
    PageStore store;
    Change(store, "P", 1);
    store.Flush("P");
    Files::SetFaultHook([](EStep step, const std::string&) { return step == EStep::Write ? ENOSPC : 0; });
    Change(store, "P", 2);
    store.Flush("P");
    EXPECT_EQ(TakeErrors("while saving page P"), 1);
    // Replaces the first hook, so writes would succeed from here on and only removals fail.
    Files::SetFaultHook([](EStep step, const std::string&) { return step == EStep::Remove ? EACCES : 0; });
    store.DeletePage("P");
    EXPECT_EQ(TakeErrors("Cannot delete page P"), 1);
    Files::SetFaultHook(nullptr);
    store.SaveDirtyPagesAsync();
    EXPECT_FALSE(Files::Exists(PathOf("P")));
    EXPECT_EQ(CountLogged("Page P is deleted"), 1);
    EXPECT_EQ(CountLogged("Page P is saved again"), 0) << "it was never written";
}

// On a nearly full disk a small page may still fit while a large one never does: that is no saving either.
TEST_F(SavePagesTest, OnePageThatKeepsFailingIsToldThoughTheOthersSave) {
    std::atomic<bool> isFull = true;
    Files::SetFaultHook([&](EStep step, const std::string& path) {
        return isFull && step == EStep::Write && path.find("Large.dat") != std::string::npos ? ENOSPC : 0;
    });
    PageStore store;
    for (int batch = 1; batch <= 3; ++batch) {
        for (const char* page : {"Large", "Small"}) Change(store, page, batch);
        store.Step(5);
        store.WaitForBatch();
        // Small is saved in each batch, yet that does not reset Large's count, which reaches three
        // here.
        EXPECT_EQ(store.IsSavingFailing(), batch == 3) << "batch " << batch;
    }
    EXPECT_EQ(Stored("Small").GetInt("n"), 3);
    EXPECT_EQ(TakeErrors("while saving page Large"), 1);
    isFull = false;
    // Large is not changed again; its failed write kept it dirty with the value 3.
    store.Step(5);
    store.WaitForBatch();
    EXPECT_FALSE(store.IsSavingFailing());
    EXPECT_EQ(Stored("Large").GetInt("n"), 3);
}

// A level's end deletes the unfinished level: while the disk refuses that too, nothing says that saving works again.
TEST_F(SavePagesTest, APageThatKeepsFailingAndIsDeletedStaysToldUntilItsFileGoes) {
    PageStore store;
    Change(store, "Pending", 1);
    store.Flush("Pending");
    std::atomic<bool> isReadOnly = true;
    Files::SetFaultHook([&](EStep step, const std::string&) {
        return isReadOnly && (step == EStep::Write || step == EStep::Remove) ? EROFS : 0;
    });
    for (int batch = 1; batch <= 3; ++batch) {
        Change(store, "Pending", batch + 1);
        store.Step(5);
        store.WaitForBatch();
    }
    ASSERT_TRUE(store.IsSavingFailing());
    store.DeletePage("Pending");
    // Deleting the page must not clear its failure while its old file still cannot be removed.
    EXPECT_TRUE(store.IsSavingFailing());
    isReadOnly = false;
    store.Step(5);
    EXPECT_FALSE(store.IsSavingFailing());
    EXPECT_FALSE(Files::Exists(PathOf("Pending")));
    TakeErrors();
}

TEST_F(SavePagesTest, WritesThatKeepFailingAreLoggedOnceAndToldAfterThreeBatches) {
    std::atomic<bool> isFull = true;
    Files::SetFaultHook([&](EStep step, const std::string&) { return isFull && step == EStep::Write ? ENOSPC : 0; });
    PageStore store;
    for (int batch = 1; batch <= 4; ++batch) {
        for (const char* page : {"A", "B"}) Change(store, page, batch);
        store.Step(5);
        store.WaitForBatch();
        EXPECT_EQ(store.IsSavingFailing(), batch >= 3) << "batch " << batch;
    }
    // Four failed batches with two pages give two messages, one for each page and not one for each
    // attempt.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("page A (e.g., file in use): Cannot write"),
                                          HasSubstr("page B (e.g., file in use): Cannot write")));
    isFull = false;
    store.Step(5);
    store.WaitForBatch();
    EXPECT_FALSE(store.IsSavingFailing());
    EXPECT_EQ(Stored("B").GetInt("n"), 4);
    EXPECT_EQ(CountLogged("is saved again"), 2);
}

TEST_F(SavePagesTest, PagesAreTheUsersAloneAndMakeTheirFolderAgain) {
    namespace fs = std::filesystem;
    std::vector<int> madeWith;
    Files::SetFaultHook([&](EStep step, const std::string& path) {
        // Notes the mode at the moment of each write, since a file that was open to others for a
        // while and corrected later would look right at the end.
        if (step == EStep::Write) madeWith.push_back(ModeOf(path));
        return 0;
    });
    PageStore store;
    Change(store, "P", 1);
    fs::remove_all(Device::DataFolder());
    store.Step(5);
    store.WaitForBatch();
    EXPECT_EQ(Stored("P").GetInt("n"), 1);
    EXPECT_EQ(ModeOf(PageStore::StoragePath()), 0700);
    EXPECT_EQ(ModeOf(Device::DataFolder()), 0700);

    // A leftover temporary file has wider permissions, and the new save must not take them over.
    Files::Write(PathOf("P") + ".tmp", "left by a killed run", 0644);
    madeWith.clear();
    Change(store, "P", 2);
    store.Step(5);
    store.WaitForBatch();
    EXPECT_EQ(Stored("P").GetInt("n"), 2);
    // The list must not be empty, because Each also holds for a list without elements.
    EXPECT_THAT(madeWith, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(0600)));
    EXPECT_EQ(ModeOf(PathOf("P")), 0600);
}

TEST_F(SavePagesTest, ADeletedDataFolderGetsEveryPageAndThePreferencesBack) {
    PageStore store;
    for (const char* page : {"Changed", "Unchanged"}) {
        Change(store, page, 1);
    }
    store.Step(5);
    store.WaitForBatch();
    Preferences::SetInt("Volume", 3);
    Preferences::Flush();
    std::filesystem::remove_all(Device::DataFolder());
    // Only this page is marked. The store has to notice by itself that the file of the other page
    // is gone as well.
    Change(store, "Changed", 2);
    // Gives the store two batches, so pages found missing after the first can follow in the
    // second.
    for (int frame = 0; frame < 2; ++frame) {
        store.Step(5);
        store.WaitForBatch();
        Preferences::Step(5);
    }
    EXPECT_EQ(Stored("Changed").GetInt("n"), 2);
    EXPECT_EQ(Stored("Unchanged").GetInt("n"), 1);
    // Forces the value to be read from disk again.
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("Volume"), 3);
}

TEST_F(SavePagesTest, AFileInTheFoldersPlaceIsNamedAndKept) {
    std::filesystem::remove_all(PageStore::StoragePath());
    // A plain file here prevents a folder of that name; saving has to fail without removing it.
    Files::Write(Device::DataFolder() + "/UserDataStorage", "the player's");
    PageStore store;
    Change(store, "P", 1);
    store.Flush("P");
    EXPECT_EQ(Files::Read(Device::DataFolder() + "/UserDataStorage"), "the player's");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot make the folder"), HasSubstr("Cannot make the folder")));
}

/// Writes both pages for ever, each time with a number and a long text that belongs to it.
[[noreturn]] void WriteUntilKilled(int signalReady) {
    PageStore store;
    for (int n = 0;; ++n) {
        for (const char* page : {"Batched", "Flushed"}) {
            Change(store, page, n);
            // The length follows from n, so a reader can tell whether both values come from the
            // same write: n = 1000 goes with 20,001 characters.
            store.FindPage(page)->SetString("text", std::string(20'000 + n % 999, 'x'));
        }
        store.SaveDirtyPagesAsync();
        // Writes the page directly while the batch may still be busy with its own copy of it.
        store.Flush("Flushed");
        store.WaitForBatch();
        // Both pages are on disk once, so the parent may begin to time its kill.
        if (n == 0) close(signalReady);
    }
}

TEST_F(SavePagesTest, KilledWriterLeavesEveryPageWhole) {
    std::mt19937 random(3);
    for (int kills = 0; kills < 200; ++kills) {
        PageStore::EmptyStorage();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(ready[1]);
        // The parent must close its own write end, or the read below would never see the end of
        // the pipe.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Up to 3 milliseconds, so that the kills land at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        for (const char* name : {"Batched", "Flushed"}) {
            const DataPage page = Stored(name);
            // Stored would already have thrown on a torn file; this also finds a number and a text
            // from different writes.
            ASSERT_EQ(Count(page.GetString("text")), 20'000 + page.GetInt("n") % 999);
        }
    }
}

}  // namespace
}  // namespace wm::test
