#include "foundation/save/page_writer.h"

namespace wm {

PageWriter::PageWriter(std::function<void(DataPage&)> write) : mWrite(std::move(write)), mThread([this] { Run(); }) {}

PageWriter::~PageWriter() {
    {
        const std::scoped_lock lock(mLock);
        mEnding = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void PageWriter::Add(DataPage copy) {
    const std::scoped_lock lock(mLock);
    mWaiting.push_back(std::move(copy));
    mChanged.notify_all();
}

void PageWriter::Cancel(std::string_view pageName) {
    std::unique_lock lock(mLock);
    std::erase_if(mWaiting, [&](const DataPage& copy) { return copy.Name == pageName; });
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
        DataPage copy = std::move(mWaiting.front());
        mWaiting.pop_front();
        mWriting = copy.Name;
        lock.unlock();
        mWrite(copy);
        lock.lock();
        mWriting.reset();
        mChanged.notify_all();
    }
}

}  // namespace wm
