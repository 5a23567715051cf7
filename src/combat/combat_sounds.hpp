#pragma once
// The sound rules of fighting: a hit sound at most every 250 ms, a pain sound at most every
// 500 ms, each on its own, and the attack sound a monster keeps back for its hit on the own
// character. Sounds from a place fall silent with distance from the own drawn point.

#include <cstdint>
#include <optional>
#include <string_view>

#include "casts/place.hpp"
#include "sound/queued_sounds.hpp"
#include "vocab/instant.hpp"

namespace ovrid_gui::combat {

using vocab::Instant;
using casts::TilePoint;
using ovrid_client::ObjectId;

class CombatSounds {
 public:
  [[nodiscard]] bool hit_sound_due(Instant now) const;
  void hit_sound_played(Instant now) { last_hit_ = now; }
  // True (and the pain time set) when a pain sound may play now.
  [[nodiscard]] bool take_pain_sound(Instant now);

  // The monster's attack sound waits for its hit on the own character.
  void defer_attack_sound(ObjectId attacker, std::uint16_t monster_class) {
    deferred_ = Deferred{attacker, monster_class};
  }
  void drop_deferred_sound() { deferred_.reset(); }
  // Disarms the kept sound; its monster class when this hit is that monster's.
  [[nodiscard]] std::optional<std::uint16_t> take_deferred_sound(bool by_monster, ObjectId attacker);

  [[nodiscard]] std::optional<Instant> last_hit() const { return last_hit_; }
  [[nodiscard]] std::optional<Instant> last_pain() const { return last_pain_; }
  [[nodiscard]] bool sound_deferred() const { return deferred_.has_value(); }

 private:
  struct Deferred {
    ObjectId attacker = 0;
    std::uint16_t monster_class = 0;
  };
  std::optional<Instant> last_hit_;
  std::optional<Instant> last_pain_;
  std::optional<Deferred> deferred_;
};

// The volume of a sound made at `source`; none while the own drawn point is unknown.
[[nodiscard]] std::optional<float> positioned_volume(TilePoint source, std::optional<TilePoint> own_point);
// Queues a sound made at `source` at its volume there; nothing while the own drawn point is unknown.
void queue_positioned(sound::SoundQueues& sounds, std::string_view name, TilePoint source,
                      std::optional<TilePoint> own_point);

}  // namespace ovrid_gui::combat
