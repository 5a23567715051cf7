/*
 * Gives each audio error a fixed English text.
 */
#include "sound/audio_backend.hpp"

namespace ovrid_gui::sound {

std::string_view error_text(AudioError error) {
  switch (error) {
    case AudioError::NoDevice:
      return "no audio device could be opened";
    case AudioError::CannotOpen:
      return "the file cannot be opened";
    case AudioError::CannotDecode:
      return "the file cannot be decoded";
    case AudioError::NoPlayerFree:
      return "no player is free";
  }
  // Only a value outside the enumerators gets here; without a default case, compilers can warn of
  // a forgotten one.
  return "unknown audio error";
}

}  // namespace ovrid_gui::sound
