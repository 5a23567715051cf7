#pragma once
// What the client's events leave for the world view to draw during one stay in the world: the
// effect records, the drawn entities, buffs, floating damage numbers, speech lines, timed notices,
// banners, the event windows' state and the fighting sound rules. A group of the per-login
// interface state; only the UI thread touches it.
//
// The overlays' queues keep what their painters need and no more; each is bounded, so a flood of
// events cannot grow them without end.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "buffs/buffs.hpp"
#include "casts/attack_poses.hpp"
#include "casts/blows.hpp"
#include "casts/casts.hpp"
#include "casts/fades.hpp"
#include "casts/merle_strikes.hpp"
#include "casts/tile_marks.hpp"
#include "castle/event.hpp"
#include "combat/combat_sounds.hpp"
#include "ovrid_client/client/events.hpp"
#include "square/event.hpp"
#include "view/motion.hpp"

namespace ovrid_gui::effects {

using vocab::Instant;
using casts::TilePoint;
using ovrid_client::ObjectId;

using buffs::BuffList;

// --- overlays

struct DamageNumber {
  TilePoint at;
  std::uint16_t damage = 0;
  std::uint8_t kind = 0;      // the damage-kind bytes, passed on as received
  std::uint8_t raw_kind = 0;
  bool ours = false;
  Instant start;
  float dx = 0.0f;  // set when pushed: a sideways offset, so neighbouring numbers do not cover each other
  friend bool operator==(const DamageNumber&, const DamageNumber&) = default;
};

struct SpeechLine {
  std::string text;
  Instant start;
  friend bool operator==(const SpeechLine&, const SpeechLine&) = default;
};

// What one speaker said lately, oldest first.
struct SpeechEntry {
  std::string speaker;  // as the event carried it
  std::deque<SpeechLine> lines;
  friend bool operator==(const SpeechEntry&, const SpeechEntry&) = default;
};

struct TimedNotice {
  std::string text;
  Instant start;
  friend bool operator==(const TimedNotice&, const TimedNotice&) = default;
};

struct Banner {
  std::string text;
  std::uint32_t colour = 0;  // bytes from the lowest: red, green, blue, alpha
  std::uint8_t repeat = 1;   // at least 1
  friend bool operator==(const Banner&, const Banner&) = default;
};

struct Overlays {
  static constexpr std::size_t DAMAGE_CAP = 256;
  static constexpr std::size_t SPEAKER_CAP = 64;
  static constexpr std::size_t SPEAKER_LINES = 4;
  static constexpr std::size_t NOTICE_CAP = 5;
  static constexpr std::size_t BANNER_CAP = 8;

  std::vector<DamageNumber> damage_numbers;
  std::vector<SpeechEntry> speech_lines;  // one entry a speaker; who spoke last is at the back
  std::vector<TimedNotice> notices;
  std::vector<Banner> banners;
  std::optional<Instant> banner_started;  // when the front banner began to scroll
  std::uint64_t damage_pushes = 0;        // never reset while the list lives

  void push_damage_number(DamageNumber number);
  // Blank texts make no line. The speaker's entry moves to the back, so its bubble lies on top;
  // its fifth line pushes out the first, and a new speaker beyond the cap the least recent one.
  void add_speech_line(std::string_view speaker, std::string_view text, Instant now);
  void push_notice(std::string_view text, Instant now);
  // Further banners are dropped while eight wait.
  void push_announcement(Banner banner);
};

// --- the event windows

// The Square's and the Castle's records: their entry windows, the times the server announces and
// the results.
struct EventWindows {
  square::SquareEvent square_event;
  castle::CastleEvent castle_event;
};

// --- the group

struct WorldEffects {
  // Drawn entities, written by the world view; the applier turns headings.
  view::Motions motions;
  std::optional<TilePoint> own_point;
  TilePoint own_heading;

  casts::Casts casts;
  casts::TileMarks tile_marks;
  casts::Blows blows;
  casts::AttackPoses attack_poses;  // the monsters'
  casts::MerleStrikes merle_strikes;
  casts::Fades fades;

  BuffList own_buffs;
  buffs::SummonBuffLists summon_buffs;

  Overlays overlays;
  EventWindows events;
  combat::CombatSounds combat_sounds;
};

}  // namespace ovrid_gui::effects
