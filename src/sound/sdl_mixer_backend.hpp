#pragma once
// The audio output through SDL2_mixer: the default device at its own rate and channel count,
// effects decoded once into chunks, music streamed.

#include <memory>

#include "sound/audio_backend.hpp"

namespace ovrid_gui::sound {

// None when no audio device can be opened.
[[nodiscard]] std::unique_ptr<AudioBackend> open_sdl_mixer();

}  // namespace ovrid_gui::sound
