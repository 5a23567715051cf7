#pragma once
// What the update task tells the interface: the phase the interface copies every frame, the texts
// waiting for the message log, and which notices were given already. One record per program run,
// shared by the UI thread and every update task; each operation holds the mutex for itself only.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "update/release/version.hpp"

namespace ovrid_gui::update {

enum class UpdatePhase : std::uint8_t {
  WebsiteOnly = 0,  // a newer version exists; it comes from the website
  Offered = 1,      // the player may start the background download
  Downloading = 2,
  Ready = 3,        // a restart applies the new build
  Idle = 255,       // nothing to show
};

struct PhaseRecord {
  UpdatePhase phase = UpdatePhase::Idle;
  std::uint8_t percent = 0;  // 0 to 100 while downloading
  BuildVersion version{};    // the version the phase is about
  friend bool operator==(const PhaseRecord&, const PhaseRecord&) = default;
};

// The notices given at most once per run for each version.
inline constexpr std::string_view offer_notice = "offer";
inline constexpr std::string_view download_notice = "download";
inline constexpr std::string_view website_notice = "notice";

class UpdateStatus {
 public:
  void push_text(std::string text);
  // Queues `text` unless the notice `key` of `version` was queued before in this run.
  void push_notice(BuildVersion version, std::string_view key, std::string text);
  void set_state(PhaseRecord phase);

  [[nodiscard]] PhaseRecord phase() const;
  // The waiting texts, oldest first; the queue is empty afterwards.
  [[nodiscard]] std::vector<std::string> take_texts();
  // An offer the player took up goes back to Idle; any other phase stays.
  void withdraw_offer();
  // Hears every phase set from now on, in order, outside the mutex. For whoever must not miss a
  // step between two frames: the tests and the tools.
  void listen(std::function<void(const PhaseRecord&)> listener);

 private:
  mutable std::mutex mutex_;
  std::mutex listener_mutex_;  // keeps the listener's calls in the order of the phases
  std::function<void(const PhaseRecord&)> listener_;
  std::vector<std::string> texts_;
  std::vector<std::pair<BuildVersion, std::string>> notices_shown_;
  PhaseRecord phase_;
};

// The only failure the player hears of: back to Idle, with the text that sends them to the website.
void report_failure(UpdateStatus& status);
// A newer version that only the website has.
void notice_new_version(UpdateStatus& status, BuildVersion version, BuildVersion running);

// The texts the task queues.
[[nodiscard]] std::string offer_text(BuildVersion offered, BuildVersion running);
[[nodiscard]] std::string download_text(BuildVersion offered, BuildVersion running);
[[nodiscard]] std::string installed_text(BuildVersion offered);
inline constexpr std::string_view failure_text = "自动更新失败，请到官网下载新版本";

}  // namespace ovrid_gui::update
