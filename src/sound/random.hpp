#pragma once
// The random choices of sounds (which scream, which idle growl), from a source the caller gives so
// tests can decide them.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ovrid_gui::sound {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number below `n` (n >= 1), each equally likely.
  [[nodiscard]] virtual std::uint32_t below(std::uint32_t n) = 0;
};

// The UI thread's generator, seeded from the operating system.
[[nodiscard]] RandomSource& thread_random();

// One of the names, each equally likely; none for an empty list.
[[nodiscard]] std::optional<std::string_view> pick_random(std::span<const std::string_view> names,
                                                          RandomSource& random);

}  // namespace ovrid_gui::sound
