/*
 * Keeps pages in memory and writes each to its own encrypted file. Changed pages are queued by
 * name; Step starts a timed batch that hands copies to mWriter, whose thread calls SavePage, while
 * Flush and SaveAllPages call it on the main thread after cancelling waiting copies. A failed
 * write queues the name again and a failed deletion stays in mDeletions, so the next batch retries
 * both. mDirtyLock guards the queue and mReportLock the records of failure and damage; neither is
 * held while waiting for the writer. The pages, held names and deletions have no lock and belong
 * to the main thread.
 */
#include "foundation/save/page_store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "foundation/save/page_file.h"

namespace wm {
namespace {

constexpr float mAutoSaveInterval = 5;
constexpr std::string_view kExtension = ".dat";
constexpr std::string_view kFolderRemade =
    "The folder of the saves was made again, so every save and the preferences are written anew";

/// A page's name becomes a file name, so it must not lead anywhere else.
bool AcceptName(std::string_view pageName) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the null character in the set; a plain literal would end before it. Two
    // dots are refused anywhere, so "a..b" fails while "a.b" passes.
    const bool plain = !pageName.empty() && pageName.find_first_of("/\\\0"sv) == std::string_view::npos &&
                       pageName.find("..") == std::string_view::npos;
    if (!plain) Log::Error(Concat("\"", pageName, "\" cannot be the name of a page"));
    return plain;
}

/// Not a folder or a link in a page file's place, which is the player's.
bool IsPlainFile(const std::string& path) {
    // symlink_status looks at a link itself, not at its target. With the error code a missing path
    // gives false instead of an exception.
    std::error_code notAFile;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, notAFile));
}

std::string SaveFailure(const std::string& pageName, const std::exception& error) {
    const auto* const fileError = dynamic_cast<const FileError*>(&error);
    if (!fileError) return "Failed to save page " + pageName;
    if (fileError->IsAccessDenied()) return "No write permission while saving page " + pageName;
    return "IO exception occurred while saving page " + pageName + " (e.g., file in use)";
}

std::string LoadFailure(const std::string& pageName, const std::exception& error) {
    const auto* const fileError = dynamic_cast<const FileError*>(&error);
    if (!fileError) return "Failed to load page " + pageName;
    if (fileError->IsAccessDenied()) return "Access denied while loading page " + pageName;
    return "IO exception occurred while loading page " + pageName;
}

}  // namespace

std::string PageStore::StoragePath() {
    return Device::DataFolder() + "/UserDataStorage/";
}

void PageStore::EmptyStorage() {
    const std::string folder = StoragePath();
    std::vector<std::string> pageNames;
    try {
        pageNames = Files::List(folder, kExtension);
    } catch (const FileError& error) {
        return Log::Error(Concat("The saves could not all be deleted: ", error.what()));
    }
    for (const std::string& pageName : pageNames) {
        const std::string path = Concat(folder, pageName, kExtension);
        // Caught for each file, so one that will not go does not keep the others.
        try {
            if (IsPlainFile(path)) Files::RemoveFile(path);
        } catch (const FileError& error) {
            Log::Error(Concat("The saves could not all be deleted: ", error.what()));
        }
    }
}

// Members are set up in the order of their declaration, so the key and paths exist before the
// writer's thread starts.
PageStore::PageStore()
    : mDataFolder(Device::DataFolder()),
      mEncryptionKey(PageFile::DeriveKey()),
      mWriter([this](DataPage& copy, int batch) { SavePage(copy, batch); }) {
    try {
        Files::MakeFolder(mDataFolder, Files::kPrivateFolder);
        Files::MakeFolder(mStoragePath, Files::kPrivateFolder);
    } catch (const FileError& error) {
        Log::Error(Concat(error.what(), ". Each save makes it again."));
    }
}

// mWriter goes first and joins its thread while the other members still exist. Copies still
// waiting are dropped, so SaveAllPages must come before this if they matter.
PageStore::~PageStore() = default;

// The pointer stays good while other pages come and go, since map nodes do not move, but not after
// Forget or DeleteAllPages.
DataPage* PageStore::FindPage(std::string_view pageName) {
    const auto found = mDataPageDic.find(pageName);
    return found == mDataPageDic.end() ? nullptr : &found->second;
}

DataPage* PageStore::GetOrCreatePage(std::string_view pageName) {
    if (DataPage* const page = FindPage(pageName)) return page;
    if (!AcceptName(pageName)) return nullptr;
    const std::string path = GetPageFilePath(pageName);
    if (const auto deleted = mDeletions.find(pageName); deleted != mDeletions.end()) {
        // The file that would not go is this run's own, and the page's next write replaces it.
        mDeletions.erase(deleted);
        // Queued even while empty; otherwise, if nothing were set in it, the deleted contents
        // would still be on disk for the next run.
        MarkPageDirty(pageName);
    } else if (IsDamaged(pageName) || Files::Exists(path)) {
        // An empty page made here could later be written over a file whose contents were never
        // loaded.
        Log::Error(Concat("Page ", pageName, " already exists in storage! But file ", path,
                          " exists too. Please check the code"));
        return nullptr;
    }
    return &mDataPageDic.emplace(pageName, std::string(pageName)).first->second;
}

// Also called on the writer's thread, when SavePage fails there.
void PageStore::MarkPageDirty(std::string_view pageName) {
    const std::scoped_lock lock(mDirtyLock);
    if (std::find(mDirtyPages.begin(), mDirtyPages.end(), pageName) == mDirtyPages.end()) {
        mDirtyPages.emplace_back(pageName);
    }
}

void PageStore::HoldPage(std::string_view pageName, bool held) {
    if (held) {
        mHeldPages.emplace(pageName);
        return;
    }
    mHeldPages.erase(std::string(pageName));
    // One that a batch passed over does not wait for the next: it is written as a late part of that batch.
    const auto passedOver = mPassedOver.find(pageName);
    if (passedOver == mPassedOver.end()) return;
    const int batch = passedOver->second;
    mPassedOver.erase(passedOver);
    const DataPage* const page = FindPage(pageName);
    if (!page) return;
    {
        const std::scoped_lock lock(mDirtyLock);
        // Taken out of the queue because the copy handed over below already holds the latest
        // state; the next batch would only write it a second time.
        std::erase(mDirtyPages, pageName);
    }
    mWriter.Add(*page, batch);
}

void PageStore::LoadAllPages(const OnDataVersionMismatchHandler& handler) {
    std::vector<std::string> pageNames;
    try {
        pageNames = Files::List(mStoragePath, kExtension);
    } catch (const FileError& error) {
        return Log::Error(Concat("The saves cannot be read: ", error.what()));
    }
    for (const std::string& pageName : pageNames) LoadPage(pageName, handler);
}

void PageStore::LoadPage(const std::string& pageName, const OnDataVersionMismatchHandler& handler) {
    const std::string path = GetPageFilePath(pageName);
    // A missing file is no error: the page simply does not come into memory.
    if (!AcceptName(pageName) || !Files::Exists(path)) return;
    int version = 0;
    try {
        PageFile::Contents contents = PageFile::Decode(Files::Read(path), mEncryptionKey);
        version = contents.version;
        // The file's name decides. Under the name inside it, a stray copy would be written over its original.
        contents.page.Name = pageName;
        mDataPageDic.insert_or_assign(pageName, std::move(contents.page));
    } catch (const Error& error) {
        // A page read earlier must not be written over the file as it is now.
        Forget(pageName);
        AddDamaged(pageName);
        return Log::Error(Concat(LoadFailure(pageName, error), ": ", error.what()));
    }
    // Called after the page is stored, so the handler works on the page in memory and not on a
    // copy. It stands outside the try, so an Error from the handler does not mark a readable file
    // as damaged.
    if (handler && version != DATA_VERSION) handler(pageName, version, DATA_VERSION, *FindPage(pageName));
}

void PageStore::Step(float seconds) {
    // exchange reads and clears the flag in one step, so a write that sets it meanwhile is noticed
    // in the next frame. This comes before the test for an empty queue because it fills the queue.
    if (mFolderRemade.exchange(false)) WriteEverythingAgain();
    if (const std::scoped_lock lock(mDirtyLock); mDirtyPages.empty() && mDeletions.empty()) return;
    // Time counts only while something waits. With frames of 0.5 seconds, the tenth such frame
    // reaches 5 and starts the batch.
    mSaveTimer += seconds;
    if (mSaveTimer < mAutoSaveInterval) return;
    mSaveTimer = 0;
    SaveDirtyPagesAsync();
}

void PageStore::SaveDirtyPagesAsync() {
    const int batch = ++mBatch;
    RetryDeletions(batch);
    // The queue is emptied before the loop, so a held page put back below lands in the new queue
    // and is not met again in this batch.
    for (const std::string& pageName : TakeDirtyPages()) {
        if (mHeldPages.contains(pageName)) {
            mPassedOver.insert_or_assign(pageName, batch);
            MarkPageDirty(pageName);
        } else if (const DataPage* const page = FindPage(pageName)) {
            // Add takes the page by value, so the main thread can go on changing the original
            // while the copy is written. A queued name whose page has been forgotten is skipped.
            mWriter.Add(*page, batch);
        }
    }
}

void PageStore::Flush(std::string_view pageName) {
    DataPage* const page = FindPage(pageName);
    if (!page) return;
    // Also waits for a write of this page in progress, so an older copy cannot land after the
    // newer one.
    mWriter.Cancel(pageName);
    SavePage(*page, ++mBatch);
}

void PageStore::SaveAllPages() {
    // Must come before the queue is emptied, since a write in progress may fail and queue its page
    // again. The queue is then dropped because the loop below covers every page, held ones too.
    mWriter.CancelAll();
    TakeDirtyPages();
    const int batch = ++mBatch;
    RetryDeletions(batch);
    for (auto& [pageName, page] : mDataPageDic) SavePage(page, batch);
    // Every page has just been written; the preferences are written after this.
    if (!mFolderRemade.exchange(false)) return;
    Log::Info(kFolderRemade);
    Preferences::WriteAgain();
}

void PageStore::WriteEverythingAgain() {
    Log::Info(kFolderRemade);
    // This only queues the pages; they go out with the next timed batch.
    for (const auto& [pageName, page] : mDataPageDic) MarkPageDirty(pageName);
    Preferences::WriteAgain();
}

void PageStore::DeletePage(std::string_view pageName) {
    if (!AcceptName(pageName)) return;
    const std::string name(pageName);
    if (IsDamaged(name)) return Log::Info(Concat("Page ", name, " could not be read, so its file is not deleted"));
    // A file that is there but was not loaded is not this run's to delete.
    const bool isOwn = FindPage(name) || mDeletions.contains(name);
    Forget(name);
    if (!isOwn) return;
    // Recorded before the attempt: RemovePageFile strikes it out on success, and a failure leaves
    // it for the next batch.
    mDeletions.insert(name);
    RemovePageFile(name, ++mBatch);
}

void PageStore::DeleteAllPages() {
    // Waits for the write in progress as well, so no page file appears after the folder is listed.
    mWriter.CancelAll();
    mDataPageDic.clear();
    mPassedOver.clear();
    TakeDirtyPages();
    try {
        for (std::string& pageName : Files::List(mStoragePath, kExtension)) {
            if (!IsDamaged(pageName) && IsPlainFile(GetPageFilePath(pageName))) mDeletions.insert(std::move(pageName));
        }
    } catch (const FileError& error) {
        Log::Error(Concat("The saves could not all be deleted: ", error.what()));
    }
    // Runs even when the listing failed, for deletions left from earlier.
    RetryDeletions(++mBatch);
}

bool PageStore::IsDamaged(std::string_view pageName) const {
    // Locked because SavePage asks this on the writer's thread too.
    const std::scoped_lock lock(mReportLock);
    return std::find(mDamagedPages.begin(), mDamagedPages.end(), pageName) != mDamagedPages.end();
}

void PageStore::MarkDamaged(std::string_view pageName, std::string_view why) {
    Log::Error(Concat("Page ", pageName, " cannot be trusted and is kept as it is: ", why));
    Forget(pageName);
    AddDamaged(pageName);
}

std::string PageStore::GetPageFilePath(std::string_view pageName) const {
    return Concat(mStoragePath, pageName, kExtension);
}

// On the writer's thread `page` is a copy, on the main thread the page itself. Every
// std::exception ends here, as the writer's callback must not throw.
void PageStore::SavePage(DataPage& page, int batch) {
    if (IsDamaged(page.Name)) return;
    try {
        // The data folder may have been deleted while the game ran, and everything in it with the folder.
        const bool madeData = Files::MakeFolder(mDataFolder, Files::kPrivateFolder);
        // MakeFolder stands before madeData on purpose: the other way round, a remade data folder
        // would short-circuit the call and leave the storage folder unmade. The flag is only ever
        // raised here, so a later write cannot wipe out a signal not yet read.
        if (Files::MakeFolder(mStoragePath, Files::kPrivateFolder) || madeData) mFolderRemade = true;
        Files::WriteAtomically(GetPageFilePath(page.Name), PageFile::Encode(page, DATA_VERSION, mEncryptionKey),
                               Files::kPrivateFile);
        page.ResetDirty();
        Succeeded(page.Name, EOperation::Write);
    } catch (const std::exception& error) {
        const std::string why = Concat(SaveFailure(page.Name, error), ": ", error.what());
        // Printed at every failed try, while Failed logs only the first.
        std::puts(why.c_str());
        Failed(page.Name, EOperation::Write, batch, why);
        MarkPageDirty(page.Name);
    }
}

void PageStore::RemovePageFile(const std::string& pageName, int batch) {
    try {
        Files::RemoveFile(GetPageFilePath(pageName));
        mDeletions.erase(pageName);
        Succeeded(pageName, EOperation::Delete);
    } catch (const std::exception& error) {
        Failed(pageName, EOperation::Delete, batch, Concat("Cannot delete page ", pageName, ": ", error.what()));
    }
}

void PageStore::RetryDeletions(int batch) {
    // Goes over a copy, because RemovePageFile erases from mDeletions and would invalidate the
    // iterator.
    for (const std::string& pageName : std::vector(mDeletions.begin(), mDeletions.end())) {
        RemovePageFile(pageName, batch);
    }
}

void PageStore::Forget(std::string_view pageName) {
    // Before the lock, not under it: the write being waited for may fail and need mDirtyLock to
    // queue its page, and both threads would then wait forever. The queue is cleaned last to catch
    // such a name.
    mWriter.Cancel(pageName);
    mPassedOver.erase(std::string(pageName));
    mDataPageDic.erase(std::string(pageName));
    const std::scoped_lock lock(mDirtyLock);
    std::erase(mDirtyPages, pageName);
}

void PageStore::AddDamaged(std::string_view pageName) {
    const std::scoped_lock lock(mReportLock);
    EndFailedRun(pageName);  // It is never written again, so its failures are over.
    if (std::find(mDamagedPages.begin(), mDamagedPages.end(), pageName) == mDamagedPages.end()) {
        mDamagedPages.emplace_back(pageName);
    }
}

std::vector<std::string> PageStore::TakeDirtyPages() {
    const std::scoped_lock lock(mDirtyLock);
    return std::exchange(mDirtyPages, {});
}

void PageStore::Succeeded(const std::string& pageName, EOperation done) {
    bool wasFailing = false;
    {
        const std::scoped_lock lock(mReportLock);
        EndFailedRun(pageName);
        // Only a page whose failure was logged gets a message of recovery, so ordinary saves stay
        // out of the log.
        wasFailing = mFailingPages.erase({pageName, done}) > 0;
        // A page written anew has no file left to delete, and a deleted one nothing left to write.
        mFailingPages.erase({pageName, done == EOperation::Write ? EOperation::Delete : EOperation::Write});
    }
    if (!wasFailing) return;
    Log::Info(Concat("Page ", pageName, done == EOperation::Write ? " is saved again" : " is deleted"));
}

void PageStore::EndFailedRun(std::string_view pageName) {
    if (const auto found = mFailedRuns.find(pageName); found != mFailedRuns.end()) mFailedRuns.erase(found);
    // Worked out anew from the remaining runs: when a run of 4 ends beside one of 2, the longest
    // falls to 2. It takes no lock itself, because the callers hold mReportLock and locking it
    // twice on one thread is not allowed.
    int longest = 0;
    for (const auto& [name, run] : mFailedRuns) longest = std::max(longest, run.inARow);
    mLongestFailedRun = longest;
}

void PageStore::Failed(const std::string& pageName, EOperation failed, int batch, const std::string& why) {
    bool isNew = false;
    {
        const std::scoped_lock lock(mReportLock);
        FailedRun& run = mFailedRuns[pageName];
        // A batch counts once per page, and one that ends late does not count. Failures in batches
        // 4 and 6 and then a late one from 5 make a run of 2.
        if (batch > run.lastBatch) {
            run.lastBatch = batch;
            // Atomic, because IsSavingFailing reads it without the lock.
            mLongestFailedRun = std::max(mLongestFailedRun.load(), ++run.inARow);
        }
        isNew = mFailingPages.emplace(pageName, failed).second;
    }
    // Once, rather than at every try: a full disk would fill the log with it.
    if (isNew) Log::Error(why + ". It is tried again every five seconds.");
}

}  // namespace wm
