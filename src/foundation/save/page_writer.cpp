/*
 * One thread takes copies from the front of mWaiting and passes them to mWrite. A page is in the
 * queue or named in mWriting, both under mLock, so the cancelling calls can see it at either
 * stage. One condition variable serves the thread and those waiting for it.
 */
#include "foundation/save/page_writer.h"

namespace wm {

PageWriter::PageWriter(Write write) : mWrite(std::move(write)), mThread([this] { Run(); }) {}

PageWriter::~PageWriter() {
    {
        const std::scoped_lock lock(mLock);
        mEnding = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void PageWriter::Add(DataPage copy, int batch) {
    const std::scoped_lock lock(mLock);
    mWaiting.push_back({std::move(copy), batch});
    mChanged.notify_all();
}

void PageWriter::Cancel(std::string_view pageName) {
    std::unique_lock lock(mLock);
    std::erase_if(mWaiting, [&](const Waiting& waiting) { return waiting.copy.Name == pageName; });
    // An empty mWriting differs from every name, so an idle writer does not block. Called from
    // within mWrite for the same page, this would never return.
    mChanged.wait(lock, [&] { return mWriting != pageName; });
}

void PageWriter::CancelAll() {
    std::unique_lock lock(mLock);
    mWaiting.clear();
    mChanged.wait(lock, [&] { return !mWriting; });
}

void PageWriter::Finish() {
    std::unique_lock lock(mLock);
    mChanged.wait(lock, [&] { return !mWriting && mWaiting.empty(); });
}

void PageWriter::Run() {
    std::unique_lock lock(mLock);
    for (;;) {
        mChanged.wait(lock, [&] { return mEnding || !mWaiting.empty(); });
        if (mEnding) return;
        Waiting next = std::move(mWaiting.front());
        mWaiting.pop_front();
        mWriting = next.copy.Name;
        // Released during the write, so Add need not wait for the disk.
        lock.unlock();
        mWrite(next.copy, next.batch);
        lock.lock();
        mWriting.reset();
        mChanged.notify_all();
    }
}

}  // namespace wm
