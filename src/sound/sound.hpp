#pragma once
// The sound player: effects, footsteps and music from the data folder's "sound" and "music".
//
// For now it opens no audio output, which is the player's own state when no device can be
// opened: every play request then does nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::sound {

class Sound {
 public:
  // The player for the data folder; its effects are in "sound" inside it.
  [[nodiscard]] static Sound create(const std::filesystem::path& data_dir);

  [[nodiscard]] bool has_output() const { return false; }
  [[nodiscard]] const std::filesystem::path& sound_dir() const { return sound_dir_; }

  void play_footstep(std::string_view name, float volume) { (void)name, (void)volume; }
  void play_with(std::string_view name, float volume, bool first, bool second) {
    (void)name, (void)volume, (void)first, (void)second;
  }
  void play_music(std::optional<std::string_view> track) { (void)track; }
  // Stops every playing instance of the effect.
  void stop(std::string_view name) { (void)name; }

  // Set while the window has lost focus.
  [[nodiscard]] bool paused() const { return paused_; }
  void set_paused(bool paused) { paused_ = paused; }
  void pause_music() {}
  void resume_music() {}

 private:
  explicit Sound(std::filesystem::path sound_dir) : sound_dir_(std::move(sound_dir)) {}
  std::filesystem::path sound_dir_;
  bool paused_ = false;
};

}  // namespace ovrid_gui::sound
