#pragma once

/// Fits the C library's allocator to a game, which asks for pictures of many megabytes at once when a scene begins.
/// Having the system hand those over page by page takes longer than decoding them.
namespace wm::Heap {

/// From now on all threads share one heap, which reuses large blocks and grows by huge pages where there are any.
void Prepare();

/// Returns to the system what has been freed. It takes some milliseconds.
void Trim();

}  // namespace wm::Heap
