#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "foundation/save/data_page.h"

namespace wm {

/// The one thread that writes copies of pages, in the order in which they were handed in. Whoever touches a page's
/// file in any other way first cancels its copies, so that an older one can neither overwrite nor bring back the page.
class PageWriter {
public:
    /// `write` runs on the writer's thread and must not throw.
    explicit PageWriter(std::function<void(DataPage&)> write);
    /// Waits for the write in progress and drops the rest.
    ~PageWriter();

    void Add(DataPage copy);
    /// Drops the page's waiting copies and waits until it is not being written.
    void Cancel(std::string_view pageName);
    void CancelAll();
    /// Waits until all that was handed in has been written.
    void Finish();

private:
    void Run();

    std::function<void(DataPage&)> mWrite;
    std::mutex mLock;
    std::condition_variable mChanged;
    std::deque<DataPage> mWaiting;
    std::optional<std::string> mWriting;
    bool mEnding = false;
    std::thread mThread;
};

}  // namespace wm
