/*
 * Picks list entries through an exchangeable random source; the built-in one is a Mersenne Twister
 * per thread, seeded once, so threads share no generator state.
 */
#include "sound/random.hpp"

#include <random>

namespace ovrid_gui::sound {
namespace {

class ThreadRandom final : public RandomSource {
 public:
  ThreadRandom() : engine_(std::random_device{}()) {}
  std::uint32_t below(std::uint32_t n) override {
    // Also keeps n - 1 from wrapping round when n is 0.
    if (n <= 1) return 0;
    return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace

RandomSource& thread_random() {
  thread_local ThreadRandom random;
  return random;
}

std::optional<std::string_view> pick_random(std::span<const std::string_view> names, RandomSource& random) {
  if (names.empty()) return std::nullopt;
  const std::uint32_t index = random.below(static_cast<std::uint32_t>(names.size()));
  // Keeps a source that oversteps its range inside the list: index 5 of 3 names gives the last.
  return names[index < names.size() ? index : names.size() - 1];
}

}  // namespace ovrid_gui::sound
