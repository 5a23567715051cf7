// Test helper for the self-update's end-to-end test: drives the window of the old build through a
// login into the test server's world, answers the automatic-update question with "开启自动更新",
// and then, by MODE:
//   road           waits for the download ("更新 N%"), presses the "重启" notice and the restart
//                  question's "重启"; waits for the new build's window, logs in with the saved
//                  login and enters the world, where it asks for updates with its own version,
//                  and waits until the new build's start has removed OLD_FILE;
//   bad-signature  waits until the offer was sent and some time more: nothing is downloaded;
//   wrong-digest   waits until both attempts were downloaded and the record was discarded;
//   short-part     waits until the part that came short was asked for and the download stopped.
// Every wait looks at the window's pixels, the server's log or the update folder, and is bounded;
// screenshots of each step stay in OUT_DIR (a wait that runs out leaves failed.png).
//
//   update_probe MODE OLD_TITLE NEW_TITLE ACCOUNT PASSWORD OUT_DIR SERVER_LOG UPDATE_DIR OLD_FILE

#include <X11/keysym.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kit/x11/probe.hpp"
#include "kit/x11/x11_pointer.hpp"

namespace {

using Rgb = std::array<int, 3>;

// What the screens paint: the world's top bar, the question windows' buttons, the notice's text.
constexpr Rgb TOP_BAR{0x18, 0x16, 0x20};
constexpr Rgb FRONT_SCREEN{14, 14, 14};  // the login form's backdrop; the select screen has its night sky
constexpr Rgb QUESTION_BUTTON{38, 72, 113};
constexpr Rgb CHOSEN_PLATE{240, 192, 64};  // the border of the chosen character's name plate
constexpr int TOP_BAR_PIXELS = 24;  // at a zoom of 1 and more

using x11_probe::Frame;
using x11_probe::Probe;
using x11_probe::ServerLog;

// A pixel of the frame, to compare with a tolerance.
Rgb at(const Frame& f, int x, int y) {
  const auto p = f.pixel(x, y);
  return {p[0], p[1], p[2]};
}

bool near(const Rgb& a, const Rgb& b, int tolerance = 3) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

// A question window dims the rest of the screen with black at alpha 100.
constexpr Rgb dimmed(const Rgb& c) { return {c[0] * 155 / 255, c[1] * 155 / 255, c[2] * 155 / 255}; }

bool world_shown(const Frame& f) {
  const Rgb bar = at(f, f.width - 3, 3);
  return (near(bar, TOP_BAR, 0) || near(bar, dimmed(TOP_BAR), 1)) && !near(at(f, f.width - 3, 60), bar, 0);
}

bool select_shown(const Frame& f) { return !world_shown(f) && !near(at(f, 5, 5), FRONT_SCREEN, 0); }

bool character_chosen(const Frame& f) {
  std::size_t border = 0;
  for (int y = f.height / 2; y < f.height * 3 / 4; ++y) {
    for (int x = 0; x < f.width; ++x) border += at(f, x, y) == CHOSEN_PLATE ? 1 : 0;
  }
  return border >= 40;
}

// The centres of the question window's buttons, left to right: the runs of their fill on the
// lowest row of the screen's middle that has them.
std::vector<std::array<int, 2>> question_buttons(const Frame& f) {
  for (int y = f.height * 3 / 4; y > f.height / 4; --y) {
    std::vector<std::array<int, 2>> buttons;
    for (int x = 0; x < f.width;) {
      if (!near(at(f, x, y), QUESTION_BUTTON)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < f.width && near(at(f, x, y), QUESTION_BUTTON)) ++x;
      if (x - start >= 12) buttons.push_back({(start + x) / 2, y});
    }
    if (buttons.size() >= 2) return buttons;
  }
  return {};
}

// The notice's text in the top bar's right half: green for the buttons, grey for the progress.
std::optional<std::array<int, 2>> notice_at(const Frame& f, const std::function<bool(const Rgb&)>& ink) {
  int left = f.width, right = -1, top = TOP_BAR_PIXELS, bottom = -1;
  for (int y = 2; y < TOP_BAR_PIXELS; ++y) {
    for (int x = f.width / 2; x < f.width; ++x) {
      if (!ink(at(f, x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return std::array<int, 2>{(left + right) / 2, (top + bottom) / 2};
}
// A place found in the frame's pixels, for a click: this probe reads the frames without a zoom, so
// their points are pixels.
x11_probe::Point point_of(std::array<int, 2> pixel) { return {static_cast<float>(pixel[0]), static_cast<float>(pixel[1])}; }

bool green_ink(const Rgb& c) { return c[1] > 190 && c[0] < 140 && c[2] < 150; }
bool grey_ink(const Rgb& c) { return c[0] > 120 && c[0] < 170 && std::abs(c[0] - c[1]) < 8 && c[2] >= c[0] && c[2] - c[0] < 16; }
// The updater's lines in the message log are gold (240, 208, 96).
bool gold_ink(const Rgb& c) { return c[0] > 200 && c[1] > 165 && c[1] < 225 && c[2] < 130; }

// The lines of gold text in the message log, the screen's lower left corner: runs of rows with
// gold ink, a gap of a few rows inside one line's glyphs not counting as a new line.
std::size_t gold_log_lines(const Frame& f) {
  constexpr int GAP = 4;
  std::size_t lines = 0;
  int last_ink = -GAP - 1;
  for (int y = f.height - f.height / 5; y < f.height; ++y) {
    bool ink = false;
    for (int x = 0; x < f.width / 3 && !ink; ++x) ink = gold_ink(at(f, x, y));
    if (!ink) continue;
    if (y - last_ink > GAP) ++lines;
    last_ink = y;
  }
  return lines;
}

struct Run {
  Probe& probe;
  ServerLog log;
  std::filesystem::path update_dir;
  std::filesystem::path old_file;
  std::string account, password;

  // From the login form (filled in unless it already holds the saved login) into the world.
  bool enter_world(const std::string& shots, bool type_login) {
    const std::size_t lists = log.count("sent character list");
    const std::size_t entries = log.count("enter world Hero");
    if (!probe.wait_for("the login form", [](const Frame&) { return true; }) || !probe.save(shots + "-login.png")) {
      return false;
    }
    if (type_login) {
      if (!probe.log_in(account, password)) return false;
    } else {
      probe.key(XK_Return);
    }
    if (!probe.wait_until("the character list", [&] { return log.count("sent character list") > lists; })) return false;
    // The list shows a few frames after it arrived.
    if (!probe.wait_for("the select screen", select_shown)) return false;
    // One key a frame: the entry needs the choice made in an earlier frame.
    probe.key(XK_Right);
    if (!probe.wait_for("a character chosen", character_chosen)) return false;
    probe.key(XK_Return);
    return probe.wait_until("the entry", [&] { return log.count("enter world Hero") > entries; }) &&
           probe.wait_for("the world", world_shown);
  }

  // The automatic-update question, answered "开启自动更新".
  bool allow_automatic_updates() {
    if (!probe.wait_for("the automatic-update question", [](const Frame& f) { return question_buttons(f).size() == 2; }) ||
        !probe.save("auto-update-question.png")) {
      return false;
    }
    probe.click(point_of(question_buttons(probe.frame())[0]));
    return probe.wait_for("the question gone", [](const Frame& f) { return question_buttons(f).empty(); });
  }

  bool road(const std::string& new_title) {
    if (!probe.wait_until("the busy answer", [&] { return log.count("part request: offset 16384") >= 2; })) return false;
    if (!probe.wait_for("the progress", [](const Frame& f) { return notice_at(f, grey_ink).has_value(); }) ||
        !probe.save("notice-downloading.png")) {
      return false;
    }
    if (!probe.wait_for("the restart notice", [](const Frame& f) { return notice_at(f, green_ink).has_value(); }) ||
        !probe.save("notice-ready.png")) {
      return false;
    }
    probe.click(point_of(*notice_at(probe.frame(), green_ink)));
    if (!probe.wait_for("the restart question", [](const Frame& f) { return question_buttons(f).size() == 2; }) ||
        !probe.save("restart-question.png")) {
      return false;
    }
    probe.click(point_of(question_buttons(probe.frame())[0]));
    // The old build ends; the new one starts in its place with the same command line.
    const std::size_t queries = log.count("update query: version 0.2.4");
    if (!probe.find_window(new_title) || !enter_world("new-build", false)) return false;
    if (!probe.wait_until("the new build's update query", [&] { return log.count("update query: version 0.2.4") > queries; })) {
      return false;
    }
    return probe.save("new-build-world.png") &&
           probe.wait_until("the old build removed", [&] { return !std::filesystem::exists(old_file); });
  }

  [[nodiscard]] bool record_holds(std::string_view line) const {
    std::ifstream in(update_dir / "state.toml");
    std::stringstream read;
    read << in.rdbuf();
    return read.str().find(line) != std::string::npos;
  }

  bool refused(const std::string& mode) {
    if (mode == "bad-signature") {
      if (!probe.wait_until("the offer", [&] { return log.count("sent update offer of build") > 0; })) return false;
      // Nothing answers a refused offer: give a download the time it would take to begin.
      std::this_thread::sleep_for(std::chrono::seconds(3));
      // The refusal is silent: the log holds the entry's line alone.
      return probe.wait_for("the log without a notice", [](const Frame& f) { return gold_log_lines(f) == 1; }) &&
             probe.save(mode + "-refused.png");
    }
    if (mode == "wrong-digest") {
      // Two attempts, each from the first part; then the record is gone.
      if (!probe.wait_until("the second attempt", [&] { return log.count("part request: offset 0\n") >= 2; }) ||
          !probe.wait_until("the record discarded", [&] { return !std::filesystem::exists(update_dir / "state.toml"); })) {
        return false;
      }
    } else {
      // The download stops at the short part and keeps what came before it for a later run.
      if (!probe.wait_until("the short part", [&] { return log.count("part request: offset 32768") > 0; }) ||
          !probe.wait_until("the download stopped", [&] { return record_holds("done = 32768"); })) {
        return false;
      }
    }
    // The log holds the entry's line, the download's notice, and then the failure's line.
    return probe.wait_for("the failure's line in the log", [](const Frame& f) { return gold_log_lines(f) >= 3; }) &&
           probe.save(mode + "-refused.png");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 10) {
    std::fprintf(stderr,
                 "usage: update_probe MODE OLD_TITLE NEW_TITLE ACCOUNT PASSWORD OUT_DIR SERVER_LOG UPDATE_DIR OLD_FILE\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || !x11_pointer::available(display)) {
    std::fprintf(stderr, "update_probe: no display with the test extension for clicks\n");
    return 1;
  }
  const std::string mode = argv[1];
  Probe probe{display, "update_probe", argv[6]};
  Run run{probe, ServerLog{argv[7]}, argv[8], argv[9], argv[4], argv[5]};
  const bool passed = probe.find_window(argv[2]) && run.enter_world("old-build", true) && run.allow_automatic_updates() &&
                      (mode == "road" ? run.road(argv[3]) : run.refused(mode));
  probe.close();
  XCloseDisplay(display);
  if (passed) std::printf("update %s: done\n", mode.c_str());
  return passed ? 0 : 1;
}
