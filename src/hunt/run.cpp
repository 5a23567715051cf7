#include "hunt/run.hpp"

#include <spdlog/spdlog.h>

namespace ovrid_gui::hunt {

// Stand-in until the hunt itself is built: it ends at once and reports nothing, so the session's
// hunt slot, its start numbers and every abort around it already run for real.
asio::awaitable<void> run(HuntStart start) {
  spdlog::debug("hunt {} not built yet: ends without fighting (mode {:#x})", start.start_number, start.mode);
  co_return;
}

}  // namespace ovrid_gui::hunt
