/*
 * Appends to the bounded overlay lists. Damage numbers, speakers and notices make room by dropping
 * the front entry, while a full banner list turns the newcomer away.
 */
#include "effects/world_effects.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "text/utf8.hpp"

namespace ovrid_gui::effects {
namespace {

template <class T>
void push_capped(std::vector<T>& list, T item, std::size_t cap) {
  // The cap must be above zero, since erasing from an empty vector is undefined.
  if (list.size() >= cap) list.erase(list.begin());
  list.push_back(std::move(item));
}

}  // namespace

void Overlays::push_damage_number(DamageNumber number) {
  static constexpr std::array<float, 6> OFFSETS{-6, 4, -2, 7, -5, 1};
  // The running count picks the offset, so the cycle goes on once the list is full: pushes 0, 1
  // and 6 get -6, 4 and -6.
  number.dx = OFFSETS[damage_pushes % OFFSETS.size()];
  ++damage_pushes;
  push_capped(damage_numbers, number, DAMAGE_CAP);
}

void Overlays::add_speech_line(std::string_view speaker, std::string_view text, Instant now) {
  if (text::trim_white_space(text).empty()) return;
  SpeechEntry entry{std::string(speaker), {}};
  if (const auto held = std::ranges::find(speech_lines, speaker, &SpeechEntry::speaker); held != speech_lines.end()) {
    // Moved out first, because the erase invalidates the iterator.
    entry = std::move(*held);
    speech_lines.erase(held);
    if (entry.lines.size() >= SPEAKER_LINES) entry.lines.pop_front();
  }
  entry.lines.push_back({std::string(text), now});
  push_capped(speech_lines, std::move(entry), SPEAKER_CAP);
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
