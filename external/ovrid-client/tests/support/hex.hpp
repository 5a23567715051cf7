#pragma once
// Byte strings written as hex in tests: "c1 03 42" or "c10342".

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovrid_client::test {

using Bytes = std::vector<std::uint8_t>;

// Hex digit pairs, blanks between them ignored. A malformed string fails the running test and
// gives what was read before the fault.
[[nodiscard]] Bytes from_hex(std::string_view hex);

// Lower-case pairs separated by single blanks.
[[nodiscard]] std::string to_hex(std::span<const std::uint8_t> bytes);

}  // namespace ovrid_client::test
