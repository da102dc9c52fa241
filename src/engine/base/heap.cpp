#include "engine/base/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace wm::Heap {
namespace {

constexpr int kLargestBlock = 32 << 20;
constexpr int kRoom = 128 << 20;  ///< Of addresses only, until they are used.

bool sPrepared = false;

/// Only addresses that the heap already has can be advised, so it is made to grow first.
void MakeRoom() {
    auto* const from = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(kLargestBlock - (1 << 20));
    std::free(block);
    char* const page = from - reinterpret_cast<std::uintptr_t>(from) % getpagesize();
    madvise(page, static_cast<char*>(sbrk(0)) - page, MADV_HUGEPAGE);
}

}  // namespace

void Prepare() {
    sPrepared = mallopt(M_ARENA_MAX, 1) == 1;
    if (!sPrepared) return;  // Another allocator is in its place, such as a sanitizer's.
    mallopt(M_MMAP_THRESHOLD, kLargestBlock);
    mallopt(M_TOP_PAD, kRoom);
    MakeRoom();
}

void Trim() {
    if (!sPrepared) return;
    malloc_trim(0);
    MakeRoom();
}

}  // namespace wm::Heap
