/*
 * Collects a frame's sound requests by name and replays them in one pass, stops first. Because of
 * that order, a sound cancelled and then queued again in the same frame still plays.
 */
#include "sound/queued_sounds.hpp"

#include <algorithm>

namespace ovrid_gui::sound {

void enqueue_sound(SoundQueues& queues, std::string_view name) { queues.footsteps.push_back({std::string(name), 1.0f}); }

void cancel_sound(SoundQueues& queues, std::string_view name) {
  std::erase_if(queues.footsteps, [&](const QueuedSound& sound) { return sound.name == name; });
  queues.stops.emplace_back(name);
}

float positional_volume(float tiles) {
  constexpr float silent_from = 16.0f;
  // 4 tiles give 0.75, 16 give 0, and 20 give -0.25, which the next line turns into 0.
  const float volume = 1.0f - tiles / silent_from;
  return volume > 0.0f ? volume : 0.0f;  // also for a distance that is not a number
}

void play_queued_sounds(Sound& sound, SoundQueues& queues, bool sound_on) {
  if (sound.has_output()) {
    // Stops run even with the sound off, so a sound already playing can still be silenced.
    for (const std::string& name : queues.stops) sound.stop(name);
    if (sound_on) {
      for (const QueuedSound& queued : queues.footsteps) sound.play_footstep(queued.name, queued.volume);
      for (const QueuedSound& queued : queues.effects) sound.play(queued.name, queued.volume);
    }
  }
  queues.stops.clear();
  queues.footsteps.clear();
  queues.effects.clear();
}

}  // namespace ovrid_gui::sound
