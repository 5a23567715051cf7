// The frame benchmark's driver: starts the program (pinned to the given cores, with the swap
// counter loaded), times its first frame, reads its memory on the login screen, logs in through
// the window, enters the world with the first character and then measures a stretch of frames
// from /proc: CPU of the whole process and of its main thread, page faults and frames shown.
// Standing, the character stays still; walking, it walks to and fro along its own row (which the
// test server's crowd leaves free), so the ground scrolls and every frame is new. Prints one line
// of name=value figures. The bench/frames/run script starts the X server and the test server
// around it.
//
//   frame_driver CLIENT COUNTER_LIB WORK_DIR SERVER SERVER_LOG CORES FPS SECONDS stand|walk|login [SHOT.png]
//     FPS: "default" (no settings file) or a number for kestro.toml's fps (0: no limit)
//     login: stop after the login screen's figures
//     SHOT.png: the window as the measured stretch ends

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frame_counter.hpp"
#include "kit/x11/text_fields.hpp"
#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_pointer.hpp"
#include "kit/x11/x11_window.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using kestro_bench::FrameCounter;

const std::string TITLE = "青岚幻纪 v0.2.3";
constexpr double TICK_MS = 10.0;  // USER_HZ 100, as Linux reports it in /proc on every architecture

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "frame_driver: %s\n", why.c_str());
  std::exit(1);
}

std::int64_t realtime_ns() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// CPU ticks and page faults of a process or thread, from its stat file.
struct Usage {
  double cpu_ms = 0;
  double faults = 0;
};

Usage usage_of(const fs::path& stat) {
  const std::string text = read_file(stat);
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) fail("cannot read " + stat.string());
  std::istringstream fields(text.substr(close + 2));
  std::vector<std::string> f;
  for (std::string field; fields >> field;) f.push_back(field);
  // After the name: state is field 3, minflt 10, majflt 12, utime 14, stime 15.
  const auto at = [&](int n) { return std::stod(f.at(static_cast<std::size_t>(n - 3))); };
  return {(at(14) + at(15)) * TICK_MS, at(10) + at(12)};
}

// A line "Name:   value kB" of a /proc status-like file, in MiB.
double mib_of(const std::string& text, const std::string& name) {
  const std::size_t at = text.find("\n" + name + ":");
  if (at == std::string::npos) return 0;
  return std::stod(text.substr(at + name.size() + 2)) / 1024.0;
}

class Program {
 public:
  Program(const fs::path& client, const fs::path& counter_lib, const fs::path& work, const std::string& server,
          const std::string& cores, const std::string& fps)
      : work_(work) {
    fs::remove_all(work_);
    fs::create_directories(work_ / "program");
    // The program saves the login beside itself: a copy of its own starts from an empty form.
    const fs::path copy = work_ / "program" / client.filename();
    std::error_code linked;
    fs::create_hard_link(client, copy, linked);
    if (linked) fs::copy_file(client, copy);
    if (fps != "default") std::ofstream(work_ / "kestro.toml") << "[window]\nfps = " << fps << "\n";
    const fs::path counter_file = work_ / "counter";
    std::ofstream(counter_file).write(std::string(4096, '\0').data(), 4096);
    const int fd = open(counter_file.c_str(), O_RDWR);
    void* page = mmap(nullptr, sizeof(FrameCounter), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (page == MAP_FAILED) fail("cannot map the counter file");
    counter_ = static_cast<FrameCounter*>(page);

    cpu_set_t set;
    CPU_ZERO(&set);
    std::istringstream list(cores);
    for (std::string part; std::getline(list, part, ',');) {
      const std::size_t dash = part.find('-');
      const int first = std::stoi(part.substr(0, dash));
      const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
      for (int c = first; c <= last; ++c) CPU_SET(c, &set);
    }
    const std::string preload = counter_lib.string(), counter_path = counter_file.string(), home = work_.string();
    const std::string server_option = "--server=" + server;
    started_ns_ = realtime_ns();
    pid_ = fork();
    if (pid_ == 0) {
      sched_setaffinity(0, sizeof set, &set);
      setenv("LD_PRELOAD", preload.c_str(), 1);
      setenv(kestro_bench::COUNTER_VARIABLE, counter_path.c_str(), 1);
      setenv("HOME", home.c_str(), 1);
      setenv("XDG_CONFIG_HOME", home.c_str(), 1);
      if (chdir(home.c_str()) != 0) _exit(126);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(copy.c_str(), copy.c_str(), server_option.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid_ < 0) fail("cannot start the program");
  }

  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(work_);
  }

  [[nodiscard]] pid_t pid() const { return pid_; }
  [[nodiscard]] FrameCounter& counter() const { return *counter_; }
  [[nodiscard]] double startup_ms() const {
    return static_cast<double>(counter_->first_swap_ns.load() - started_ns_) / 1e6;
  }
  [[nodiscard]] bool running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

  // Waits for the program to end after its window was asked to close.
  bool wait_exit(std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  fs::path work_;
  FrameCounter* counter_ = nullptr;
  std::int64_t started_ns_ = 0;
  pid_t pid_ = 0;
};

template <class Ready>
void wait_until(const char* what, std::chrono::seconds limit, Ready ready) {
  const auto deadline = Clock::now() + limit;
  while (!ready()) {
    if (Clock::now() > deadline) fail(std::string("timed out waiting for ") + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool log_holds(const fs::path& log, std::size_t from, const std::string& wanted) {
  const std::string text = read_file(log);
  return text.size() > from && text.find(wanted, from) != std::string::npos;
}

void sleep_seconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// Six tiles (16 points each) to the right of the character, then six to the left, and so on; the
// character stays in the view's middle, below the 28-point top bar. The pointer then rests on
// the top bar, where hovering changes nothing.
class Walker {
 public:
  Walker(Display* display, Window window) : display_(display), window_(window) {
    XWindowAttributes size{};
    XGetWindowAttributes(display, window, &size);
    middle_x_ = size.width / 2;
    middle_y_ = (28 + size.height) / 2;
  }
  void walk() {
    x11_pointer::click(display_, window_, middle_x_ + (walks_++ % 2 == 0 ? 96 : -96), middle_y_);
    x11_pointer::move(display_, window_, middle_x_, 14);
  }

 private:
  Display* display_;
  Window window_;
  int middle_x_ = 0, middle_y_ = 0;
  int walks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 10) {
    std::fprintf(stderr,
                 "usage: frame_driver CLIENT COUNTER_LIB WORK_DIR SERVER SERVER_LOG CORES FPS SECONDS stand|walk|login\n");
    return 2;
  }
  const fs::path log = argv[5];
  const double seconds = std::stod(argv[8]);
  const std::string mode = argc > 9 ? argv[9] : "stand";
  const bool login_only = mode == "login";
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) fail("no X display");

  Program program(argv[1], argv[2], argv[3], argv[4], argv[6], argv[7]);
  wait_until("the first frame", std::chrono::seconds(30), [&] { return program.counter().frames.load() > 0; });
  const double startup = program.startup_ms();
  std::optional<Window> window;
  wait_until("the window", std::chrono::seconds(10),
             [&] { return (window = x11_window::find(display, DefaultRootWindow(display), TITLE)).has_value(); });

  // The login screen, left alone for a while: its memory.
  sleep_seconds(3);
  const std::string status = read_file("/proc/" + std::to_string(program.pid()) + "/status");
  const std::string rollup = read_file("/proc/" + std::to_string(program.pid()) + "/smaps_rollup");
  std::printf("startup_ms=%.1f login_rss_mib=%.1f login_anon_mib=%.1f login_file_mib=%.1f", startup,
              mib_of(status, "VmRSS"), mib_of(rollup, "Anonymous"), mib_of(status, "RssFile"));
  if (login_only) {
    std::printf("\n");
    x11_window::ask_to_close(display, *window);
    if (!program.wait_exit(std::chrono::seconds(10))) fail("the program did not close");
    return 0;
  }

  const std::size_t log_from = read_file(log).size();
  if (!x11_fields::log_in(display, *window, "bench", "bench")) fail("the login form did not take the login");
  wait_until("the character list", std::chrono::seconds(20), [&] { return log_holds(log, log_from, "character list"); });
  sleep_seconds(1);
  x11_input::send_key(display, *window, XK_Right);  // picks the first character
  x11_input::send_key(display, *window, XK_Return);
  wait_until("the entry", std::chrono::seconds(20), [&] { return log_holds(log, log_from, "enter world"); });
  // The crowd comes with the entry; the first frames of the world settle its layout.
  sleep_seconds(3);
  Walker walker(display, *window);
  const auto walk = [&] {
    if (mode == "walk") walker.walk();
  };
  walk();
  sleep_seconds(1);

  const std::string proc = "/proc/" + std::to_string(program.pid());
  FrameCounter& counter = program.counter();
  counter.reset = 1;
  const Usage whole0 = usage_of(proc + "/stat"), main0 = usage_of(proc + "/task/" + std::to_string(program.pid()) + "/stat");
  const std::uint64_t frames0 = counter.frames.load();
  const auto t0 = Clock::now();
  // A new target every 0.8 s, before the last one is reached: the character never stops.
  while (Clock::now() - t0 < std::chrono::duration<double>(seconds)) {
    walk();
    sleep_seconds(std::min(0.8, seconds - std::chrono::duration<double>(Clock::now() - t0).count()));
  }
  const Usage whole1 = usage_of(proc + "/stat"), main1 = usage_of(proc + "/task/" + std::to_string(program.pid()) + "/stat");
  const std::uint64_t frames1 = counter.frames.load();
  const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
  const double frames = static_cast<double>(frames1 - frames0);
  const double cpu = whole1.cpu_ms - whole0.cpu_ms, main_cpu = main1.cpu_ms - main0.cpu_ms;
  const double faults = whole1.faults - whole0.faults, main_faults = main1.faults - main0.faults;
  const std::string world_status = read_file(proc + "/status");
  // A still screen may show no new frame at all: then only the figures per second mean anything.
  std::printf(" fps=%.1f core_share=%.1f main_core_share=%.1f faults_per_s=%.0f", frames / elapsed,
              100.0 * cpu / (1000.0 * elapsed), 100.0 * main_cpu / (1000.0 * elapsed), faults / elapsed);
  if (frames > 0) {
    std::printf(" cpu_ms_per_frame=%.2f main_ms_per_frame=%.2f faults_per_frame=%.0f main_faults_per_frame=%.0f "
                "worst_gap_ms=%.1f worst_main_cpu_ms=%.1f",
                cpu / frames, main_cpu / frames, faults / frames, main_faults / frames,
                static_cast<double>(counter.longest_gap_ns.load()) / 1e6,
                static_cast<double>(counter.most_cpu_ns.load()) / 1e6);
  }
  std::printf(" world_rss_mib=%.1f\n", mib_of(world_status, "VmRSS"));
  if (argc > 10 && !x11_input::save_screenshot(display, *window, argv[10])) fail("cannot save the screenshot");
  x11_window::ask_to_close(display, *window);
  // Leaving the world takes the program a few seconds; a kill after that is no fault of the measure.
  (void)program.wait_exit(std::chrono::seconds(10));
  return 0;
}
