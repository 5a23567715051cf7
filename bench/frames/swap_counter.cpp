// Loaded into the program with LD_PRELOAD by the frame driver: counts the frames the program
// shows by wrapping SDL's buffer swap, and times them, in the counter file the driver names.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "frame_counter.hpp"

// Puts its own SDL_GL_SwapWindow in front of SDL's: it calls the real one, then records the frame
// in a counter page mapped from a file. Without the variable or a usable mapping, frames are
// swapped but not counted.
struct SDL_Window;

namespace {

using kestro_bench::FrameCounter;

std::int64_t ns_of(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Maps on the first call only; a failure is kept as null and not tried again.
FrameCounter* counter() {
  static FrameCounter* mapped = [] () -> FrameCounter* {
    const char* path = std::getenv(kestro_bench::COUNTER_VARIABLE);
    if (path == nullptr) return nullptr;
    const int fd = open(path, O_RDWR);
    if (fd < 0) return nullptr;
    void* page = mmap(nullptr, sizeof(FrameCounter), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return page == MAP_FAILED ? nullptr : static_cast<FrameCounter*>(page);
  }();
  return mapped;
}

void keep_most(std::atomic<std::int64_t>& most, std::int64_t value) {
  if (value > most.load()) most.store(value);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static std::int64_t last_cpu = 0;
  real(window);
  FrameCounter* c = counter();
  if (c == nullptr) return;
  const std::int64_t now = ns_of(CLOCK_REALTIME), cpu = ns_of(CLOCK_THREAD_CPUTIME_ID);
  // The swap that takes the reset records no gap, as that gap began before the reset.
  if (c->reset.exchange(0) != 0) {
    c->longest_gap_ns = 0;
    c->most_cpu_ns = 0;
  } else if (c->frames.load() > 0) {
    keep_most(c->longest_gap_ns, now - c->last_swap_ns.load());
    keep_most(c->most_cpu_ns, cpu - last_cpu);
  }
  last_cpu = cpu;
  if (c->first_swap_ns.load() == 0) c->first_swap_ns = now;
  c->last_swap_ns = now;
  // Raised last, so a reader that sees a count above zero also finds first_swap_ns set.
  c->frames.fetch_add(1);
}
