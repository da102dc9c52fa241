#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/save/data_page.h"
#include "foundation/save/page_writer.h"

namespace wm {

/// The pages in memory and their files: the working part of PagedDataBase. A file that cannot be read is never
/// written to or deleted, and its page stays unavailable for the run. No operation throws, and none removes a folder:
/// a file operation that fails (a full or read-only disk) is logged when it first fails and when it works again, and
/// is tried again with every batch. Main thread only, except `MarkPageDirty`.
class PageStore {
public:
    static constexpr int DATA_VERSION = 1;

    /// The folder of the page files, with a slash at its end.
    static std::string StoragePath();
    /// Without a store: removes the page files of that folder, and leaves whatever else is in it.
    static void EmptyStorage();

    /// Derives the key and makes the folder.
    PageStore();
    ~PageStore();

    /// Null when the page is not in memory.
    DataPage* FindPage(std::string_view pageName);
    /// Null, with a logged error each time, when the page's file failed to load or the name is no plain file name.
    DataPage* GetOrCreatePage(std::string_view pageName);
    /// Queues the page for the next batch.
    void MarkPageDirty(std::string_view pageName);
    /// Batches pass over a held page, which stays queued; once let go, a page passed over is written at once.
    void HoldPage(std::string_view pageName, bool held);

    void LoadAllPages(const OnDataVersionMismatchHandler& handler = {});
    void LoadPage(const std::string& pageName, const OnDataVersionMismatchHandler& handler = {});

    /// Starts a batch once pages have been waiting for five seconds.
    void Step(float seconds);
    /// Hands copies of the queued pages to the writer, and tries again to delete the files that would not go.
    void SaveDirtyPagesAsync();
    void WaitForBatch() { mWriter.Finish(); }
    /// Writes the page at once, in place of its waiting copies.
    void Flush(std::string_view pageName);
    /// Writes every page in memory at once, changed or not.
    void SaveAllPages();

    /// Forgets the page and deletes its file, unless that file failed to load or is not this run's own.
    void DeletePage(std::string_view pageName);
    /// Forgets every page and deletes every page file but those that failed to load. A file that will not go is tried
    /// again with each batch, as after `DeletePage`, and its page can be made anew.
    void DeleteAllPages();

    std::string GetPageFilePath(std::string_view pageName) const;

    /// The pages whose files could not be read or could not be trusted, in the order found. Such a file is never
    /// written, replaced or deleted in this run, whatever asks, and its page reads as empty.
    const std::vector<std::string>& DamagedPages() const { return mDamagedPages; }
    bool IsDamaged(std::string_view pageName) const;
    /// For a page whose file decoded but whose contents cannot be trusted: forgets it and keeps its file as it is.
    void MarkDamaged(std::string_view pageName, std::string_view why);

    /// Whether some page has failed to be written or deleted in at least `kFailedBatchesToTell` batches in a row, with
    /// nothing of it done since: one page that will not fit on a nearly full disk is enough, however well the others
    /// save. A batch is a timed one, a flush, a deletion or the final write.
    bool IsSavingFailing() const { return mLongestFailedRun >= kFailedBatchesToTell; }
    static constexpr int kFailedBatchesToTell = 3;

private:
    /// Any thread. A failure leaves the file whole and queues the page again.
    void SavePage(DataPage& page, int batch);
    /// Deletes the file of a page that was deleted; a failure keeps it for the next batch.
    void RemovePageFile(const std::string& pageName, int batch);
    void RetryDeletions(int batch);
    /// After the folder had to be made again: queues every page in memory and has the preferences written too.
    void WriteEverythingAgain();
    /// Drops the page from memory, from the queue and from the writer.
    void Forget(std::string_view pageName);
    void AddDamaged(std::string_view pageName);
    std::vector<std::string> TakeDirtyPages();

    enum class EOperation { Write, Delete };
    /// Any thread: what a file operation on the page came to.
    void Succeeded(const std::string& pageName, EOperation done);
    void Failed(const std::string& pageName, EOperation failed, int batch, const std::string& why);
    /// Under the report lock.
    void EndFailedRun(std::string_view pageName);

    const std::string mDataFolder;
    const std::string mStoragePath = StoragePath();
    const std::string mEncryptionKey;
    std::map<std::string, DataPage, std::less<>> mDataPageDic;
    std::set<std::string> mHeldPages;
    std::map<std::string, int, std::less<>> mPassedOver;  ///< Held pages that a batch left queued, with its number.
    std::set<std::string, std::less<>> mDeletions;        ///< Pages deleted whose files are still there.
    int mBatch = 0;
    float mSaveTimer = 0;

    mutable std::mutex mReportLock;          ///< For what the writer's thread reads or changes below.
    std::vector<std::string> mDamagedPages;  ///< Changed under the lock, so the main thread reads it freely.
    std::set<std::pair<std::string, EOperation>>
        mFailingPages;  ///< What has been logged as failing, and not since done.
    struct FailedRun {
        int lastBatch = 0;  ///< Batches of the writer's thread and of the main thread end in any order.
        int inARow = 0;
    };
    std::map<std::string, FailedRun, std::less<>> mFailedRuns;  ///< The pages that failed in their latest batch.
    std::atomic<int> mLongestFailedRun = 0;
    std::atomic<bool> mFolderRemade = false;  ///< Set by a write that had to make the folder, read by the main thread.

    std::mutex mDirtyLock;
    std::vector<std::string> mDirtyPages;  ///< Each name once, in the order of first change.

    PageWriter mWriter;  ///< Last, because its thread uses the rest.
};

}  // namespace wm
