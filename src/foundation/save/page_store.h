#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "foundation/save/data_page.h"
#include "foundation/save/page_writer.h"

namespace wm {

/// The pages in memory and their files: the working part of PagedDataBase. A file that cannot be read is never
/// written to, and its page stays unavailable for the run. Main thread only, except `MarkPageDirty`.
class PageStore {
public:
    static constexpr int DATA_VERSION = 1;

    /// The folder of the page files, with a slash at its end.
    static std::string StoragePath();
    /// Removes that folder with all that is in it, and makes it anew.
    static void EmptyStorage();

    /// Derives the key and makes the folder.
    PageStore();

    /// Null when the page is not in memory.
    DataPage* FindPage(std::string_view pageName);
    /// Null, with a logged error, when the page's file failed to load or the name is no plain file name.
    DataPage* GetOrCreatePage(std::string_view pageName);
    /// Queues the page for the next batch.
    void MarkPageDirty(std::string_view pageName);
    /// Batches pass over a held page, which stays queued.
    void HoldPage(std::string_view pageName, bool held);

    void LoadAllPages(const OnDataVersionMismatchHandler& handler = {});
    void LoadPage(const std::string& pageName, const OnDataVersionMismatchHandler& handler = {});

    /// Starts a batch once pages have been waiting for five seconds.
    void Step(float seconds);
    /// Hands copies of the queued pages to the writer.
    void SaveDirtyPagesAsync();
    void WaitForBatch() { mWriter.Finish(); }
    /// Writes the page at once, in place of its waiting copies.
    void Flush(std::string_view pageName);
    /// Writes every page in memory at once, changed or not.
    void SaveAllPages();

    void DeletePage(std::string_view pageName);
    /// Forgets every page; no write is under way afterwards.
    void DropAllPages();

    std::string GetPageFilePath(std::string_view pageName) const;

    /// The pages whose files could not be read or could not be trusted, in the order found. Such a file is never
    /// written, replaced or deleted in this run, whatever asks, and its page reads as empty.
    const std::vector<std::string>& DamagedPages() const { return mDamagedPages; }
    bool IsDamaged(std::string_view pageName) const;
    /// For a page whose file decoded but whose contents cannot be trusted: forgets it and keeps its file as it is.
    void MarkDamaged(std::string_view pageName, std::string_view why);

    /// Whether the latest batches in a row, at least `kFailedBatchesToTell`, all failed to write a page.
    bool IsSavingFailing() const { return mFailedBatchesInARow >= kFailedBatchesToTell; }
    static constexpr int kFailedBatchesToTell = 3;

private:
    /// Any thread. A failure leaves the file whole and queues the page again.
    void SavePage(DataPage& page);
    std::vector<std::string> TakeDirtyPages();

    const std::string mStoragePath = StoragePath();
    const std::string mEncryptionKey;
    std::map<std::string, DataPage, std::less<>> mDataPageDic;
    std::set<std::string> mHeldPages;
    std::vector<std::string> mDamagedPages;
    std::atomic<int> mFailedBatchesInARow = 0;
    float mSaveTimer = 0;

    std::mutex mDirtyLock;
    std::vector<std::string> mDirtyPages;  ///< Each name once, in the order of first change.

    PageWriter mWriter;  ///< Last, because its thread uses the rest.
};

}  // namespace wm
