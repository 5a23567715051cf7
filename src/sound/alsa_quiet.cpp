/*
 * Installs an error handler in ALSA that formats each message and passes it to spdlog at debug
 * level.
 */
#include "sound/alsa_quiet.hpp"

#ifdef OVRID_GUI_HAS_ALSA
#include <alsa/asoundlib.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#endif

namespace ovrid_gui::sound {

#ifdef OVRID_GUI_HAS_ALSA
namespace {

void to_debug_log(const char* file, int line, const char* function, int error, const char* format, ...) {
  // Longer messages are cut to 511 characters and the closing zero.
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  // An error of 0 carries no code, so no error text is added.
  spdlog::debug("alsa {}:{} ({}): {}{}{}", file ? file : "?", line, function ? function : "?", text.data(),
                error != 0 ? ": " : "", error != 0 ? snd_strerror(error) : "");
}

}  // namespace

void keep_alsa_errors_in_the_log() { snd_lib_error_set_handler(to_debug_log); }
#else
void keep_alsa_errors_in_the_log() {}
#endif

}  // namespace ovrid_gui::sound
