#pragma once
// How long a test waits for something that must come before it calls the wait failed. Only a
// broken build or a hang reaches it: it is no measure of the code's speed, so it is long enough for
// a machine loaded many times over, or a sanitizer build on one.

#include <chrono>

namespace ovrid_client::test {

inline constexpr std::chrono::seconds HANG_LIMIT{60};

}  // namespace ovrid_client::test
