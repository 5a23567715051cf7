#include "effects/world_effects.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

namespace ovrid_gui::effects {
namespace {

template <class T>
void push_capped(std::vector<T>& list, T item, std::size_t cap) {
  if (list.size() >= cap) list.erase(list.begin());
  list.push_back(std::move(item));
}

bool blank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

void Overlays::push_damage_number(DamageNumber number) {
  static constexpr std::array<float, 6> OFFSETS{-6, 4, -2, 7, -5, 1};
  number.dx = OFFSETS[damage_pushes % OFFSETS.size()];
  ++damage_pushes;
  push_capped(damage_numbers, number, DAMAGE_CAP);
}

void Overlays::add_speech_line(std::string_view speaker, std::string_view text, Instant now) {
  if (blank(text)) return;
  push_capped(speech_lines, SpeechLine{std::string(speaker), std::string(text), now}, SPEECH_CAP);
}

void Overlays::push_notice(std::string_view text, Instant now) {
  push_capped(notices, TimedNotice{std::string(text), now}, NOTICE_CAP);
}

void Overlays::push_announcement(Banner banner) {
  if (banners.size() >= BANNER_CAP) return;
  banner.repeat = std::max<std::uint8_t>(banner.repeat, 1);
  banners.push_back(std::move(banner));
}

}  // namespace ovrid_gui::effects
