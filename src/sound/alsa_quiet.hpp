#pragma once
// ALSA writes its errors to the terminal itself: on a machine without a sound card, opening the
// audio device prints a screenful of "cannot find card" lines. Sent to the debug log instead, they
// leave the one line the sound module writes about having no audio output.

namespace ovrid_gui::sound {

// Takes ALSA's error messages into the debug log; nothing where the build has no ALSA.
void keep_alsa_errors_in_the_log();

}  // namespace ovrid_gui::sound
