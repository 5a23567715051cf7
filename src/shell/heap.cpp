#include "shell/heap.hpp"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc's
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ovrid_gui::shell {
namespace {

#if defined(__GLIBC__)
// Free memory at the top of a heap stays mapped up to this much; blocks up to this size come from
// the heap rather than a mapping of their own (which would be unmapped and faulted in anew each
// frame). Both cover a crowded frame's renderer memory with room to spare.
constexpr int KEPT_BYTES = 64 << 20;
constexpr int LARGEST_HEAP_BLOCK = 32 << 20;
#endif

}  // namespace

void keep_freed_memory_for_frames() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
  mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
#endif
}

void give_back_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace ovrid_gui::shell
