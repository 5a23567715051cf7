#include "sound/queued_sounds.hpp"

namespace ovrid_gui::sound {

void play_queued_sounds(Sound& sound, SoundQueues& queues, bool sound_on) {
  if (sound.has_output()) {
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
