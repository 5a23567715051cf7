#pragma once
// The settings file "kestro.toml": window size or full screen, frame-rate limit and the answer to
// the automatic-update question. Read once at start-up; written only by set_auto_update.
//
//   [window]
//   size = "1024x768"      # or "fullscreen"; at least 800x600
//   fps = 60               # 0 (no limit) or 10 to 240
//   [update]
//   auto = true
//   server = ...           # top level, any value: accepted and ignored
//
// Any other key, a wrong type or a bad value makes the whole file invalid, and then every default
// applies.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "paths/system.hpp"

namespace ovrid_gui::config {

struct WindowMode {
  enum class Kind : std::uint16_t { Sized = 0, Fullscreen = 1 };
  Kind kind = Kind::Sized;
  std::uint16_t width = 800;  // logical pixels; not used for full screen
  std::uint16_t height = 600;

  [[nodiscard]] static constexpr WindowMode sized(std::uint16_t width, std::uint16_t height) {
    return {Kind::Sized, width, height};
  }
  [[nodiscard]] static constexpr WindowMode fullscreen() { return {Kind::Fullscreen, 0, 0}; }
  [[nodiscard]] constexpr bool is_fullscreen() const { return kind == Kind::Fullscreen; }
  friend constexpr bool operator==(const WindowMode&, const WindowMode&) = default;
};

struct Window {
  WindowMode size;
  std::uint16_t fps = 30;  // 0: repaint every frame
  friend bool operator==(const Window&, const Window&) = default;
};

struct Update {
  std::optional<bool> auto_update;  // the file's `auto`; unset until the player answers
  friend bool operator==(const Update&, const Update&) = default;
};

struct Config {
  Window window;
  Update update;
  bool server = false;  // a top-level `server` was present (it has no effect)
  friend bool operator==(const Config&, const Config&) = default;
};

inline constexpr std::string_view settings_file_name = "kestro.toml";

// The settings from the per-user folder (or working directory), else from beside the program;
// the defaults when neither has a usable file. Never fails; a file that exists but cannot be
// used is named with its fault in one warning in the log.
[[nodiscard]] Config load(const paths::System& system = paths::host_system());

// The settings of a whole file text, or the error text of its first fault.
[[nodiscard]] std::expected<Config, std::string> parse(std::string_view text);

// "fullscreen" or WIDTHxHEIGHT (letter case and blanks around the parts ignored), at least 800x600.
[[nodiscard]] std::expected<WindowMode, std::string> parse_window_size(std::string_view text);

// The text with the line "auto = true|false" inserted after its first "[update]" line, or with
// that section appended; lines end in a line feed.
[[nodiscard]] std::string with_auto_answer(std::string_view text, bool answer);

// Records the answer in the per-user (or working-directory) "kestro.toml", keeping every other
// line, starting from the file beside the program when there is no per-user file yet. On any
// error the file stays as it was; the error text says why.
[[nodiscard]] std::expected<void, std::string> set_auto_update(bool answer,
                                                               const paths::System& system = paths::host_system());

}  // namespace ovrid_gui::config
