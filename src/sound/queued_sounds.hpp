#pragma once
// The frame's sound step: what the world view and the event handling queued during a frame, handed
// to the player once per frame.

#include <string>
#include <string_view>
#include <vector>

#include "sound/sound.hpp"

namespace ovrid_gui::sound {

struct QueuedSound {
  std::string name;
  float volume = 1.0f;

  friend bool operator==(const QueuedSound&, const QueuedSound&) = default;
};

struct SoundQueues {
  std::vector<std::string> stops;
  std::vector<QueuedSound> footsteps;  // and the other sounds that need no limit
  std::vector<QueuedSound> effects;    // one copy of a name at a time
};

// Appends the sound at volume 1.0 to the queue without a limit.
void enqueue_sound(SoundQueues& queues, std::string_view name);
// Cancels the sound: drops it from that queue and stops it where it plays.
void cancel_sound(SoundQueues& queues, std::string_view name);

// The volume of a sound made `tiles` away from the own character: full beside it, none from 16 on.
[[nodiscard]] float positional_volume(float tiles);

// Stops, then (only while `sound_on`) the footstep queue and the effect queue. Every list is
// emptied, with or without an output, so nothing piles up while the game is silent.
void play_queued_sounds(Sound& sound, SoundQueues& queues, bool sound_on);

}  // namespace ovrid_gui::sound
