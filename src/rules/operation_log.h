#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/error.h"

namespace wm {

/// What happened during one request, in order. The rules append to it; the game scene takes from its front and plays
/// each operation back.
template <class Op>
class OperationLog {
public:
    using OperationPtr = std::shared_ptr<Op>;

    /// Far beyond any real fight: data that gets here would otherwise fill the memory.
    static constexpr int kMaxOperations = 200'000;

    void Add(OperationPtr operation) {
        const std::lock_guard lock(mLock);
        if (Count() >= kMaxOperations) throw Error("The abilities recorded too many operations in one request");
        mOperations.push_back(std::move(operation));
    }
    void Add(const std::vector<OperationPtr>& operations) {
        const std::lock_guard lock(mLock);
        mOperations.insert(mOperations.end(), operations.begin(), operations.end());
    }

    /// Takes the first operation out; null when there is none.
    OperationPtr Get() {
        const std::lock_guard lock(mLock);
        if (mOperations.empty()) return nullptr;
        OperationPtr first = std::move(mOperations.front());
        mOperations.erase(mOperations.begin());
        return first;
    }

    /// Null when the log is empty; otherwise the index must lie inside it.
    OperationPtr Peek(int index) const {
        const std::lock_guard lock(mLock);
        return mOperations.empty() ? nullptr : At(mOperations, index);
    }

    /// Null when the log is empty.
    OperationPtr Last() const { return Peek(Count() - 1); }

    std::vector<OperationPtr> ToArray() const {
        const std::lock_guard lock(mLock);
        return mOperations;
    }

    int Count() const { return wm::Count(mOperations); }

    /// Moves one operation to stand just before the one now at `toIndex`. Wild indices do nothing.
    void MoveTo(int fromIndex, int toIndex) {
        const std::lock_guard lock(mLock);
        if (!InRange(mOperations, fromIndex) || !InRange(mOperations, toIndex)) return;
        const auto from = mOperations.begin() + fromIndex;
        const auto to = mOperations.begin() + toIndex;
        if (from < to) std::rotate(from, from + 1, to);
        if (to < from) std::rotate(to, from, from + 1);
    }

    /// Gathers the operations behind the first of them. One that is not in the log leaves its place open.
    void ResortTheseTogether(const std::vector<OperationPtr>& operations) {
        int anchor = -1;
        int searchFrom = 0;
        for (int i = 0; i < wm::Count(operations); ++i) {
            // From the back, where whatever was just recorded stands.
            int found = Count() - 1;
            while (found >= searchFrom && mOperations[found] != operations[i]) --found;
            if (found < searchFrom) continue;
            searchFrom = found + 1;
            if (anchor < 0) {
                anchor = found;
            } else {
                MoveTo(found, anchor + i);
            }
        }
    }

protected:
    /// Appends an empty operation for the caller to fill.
    Op& AddNew() {
        auto operation = std::make_shared<Op>();
        Op& added = *operation;
        Add(std::move(operation));
        return added;
    }

    mutable std::mutex mLock;
    std::vector<OperationPtr> mOperations;
};

}  // namespace wm
