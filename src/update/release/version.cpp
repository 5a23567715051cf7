/*
 * Converts versions between dotted text and three 16-bit numbers, and supplies this build's own
 * version from a built-in text. The parser is strict about the number of parts, so a shortened or
 * extended version is refused, not padded or cut.
 */
#include "update/release/version.hpp"

#include <array>
#include <exception>

#include "text/numbers.hpp"

namespace ovrid_gui::update {
namespace {

constexpr std::string_view own_version_text = "0.2.3";

}  // namespace

std::optional<BuildVersion> parse_version(std::string_view text) {
  std::array<std::uint16_t, 3> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::size_t dot = text.find('.');
    const bool last = i + 1 == numbers.size();
    if (last != (dot == std::string_view::npos)) return std::nullopt;
    // For the last number `dot` is npos, so substr takes all the remaining text.
    const auto number = text::parse_u16(text.substr(0, dot));
    if (!number) return std::nullopt;
    numbers[i] = *number;
    if (!last) text.remove_prefix(dot + 1);
  }
  return BuildVersion{numbers[0], numbers[1], numbers[2]};
}

std::string version_text(const BuildVersion& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

BuildVersion own_version() {
  // Parsed on the first call only; later calls copy the kept value.
  static const auto own = parse_version(own_version_text);
  if (!own) std::terminate();  // the built-in text always parses
  return *own;
}

}  // namespace ovrid_gui::update
