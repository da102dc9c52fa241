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
    /// `write` runs on the writer's thread, with the copy and the number of the batch that handed it in, and must not
    /// throw.
    using Write = std::function<void(DataPage& copy, int batch)>;
    explicit PageWriter(Write write);
    /// Waits for the write in progress and drops the rest.
    ~PageWriter();

    void Add(DataPage copy, int batch);
    /// Drops the page's waiting copies and waits until it is not being written.
    void Cancel(std::string_view pageName);
    void CancelAll();
    /// Waits until all that was handed in has been written.
    void Finish();

private:
    void Run();

    struct Waiting {
        DataPage copy;
        int batch;
    };

    Write mWrite;
    std::mutex mLock;
    std::condition_variable mChanged;
    std::deque<Waiting> mWaiting;
    std::optional<std::string> mWriting;
    bool mEnding = false;
    std::thread mThread;
};

}  // namespace wm
