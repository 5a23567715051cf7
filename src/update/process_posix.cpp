#include "update/process.hpp"

#include <array>

#include <spawn.h>
#include <unistd.h>

#include "update/files/file.hpp"

extern char** environ;

namespace ovrid_gui::update {

std::expected<void, std::error_code> start_process(const std::filesystem::path& exe,
                                                   std::span<const std::string> args) {
  const std::string program = exe.string();
  std::vector<char*> argv;
  argv.reserve(args.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (const int error = ::posix_spawn_file_actions_init(&actions); error != 0) {
    return std::unexpected(std::error_code(error, std::generic_category()));
  }
  // Our own files are close-on-exec; this also keeps out what other code opened without it
  // (a game connection the stopping session has not closed yet).
  int error = ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  // glibc reports a failed exec (a missing or unrunnable file) here, not in the child.
  if (error == 0) error = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return std::unexpected(std::error_code(error, std::generic_category()));
  return {};
}

std::vector<std::string> own_arguments() {
  // NUL-terminated arguments, the program name first.
  std::string all;
  if (auto file = files::File::open_read("/proc/self/cmdline")) {
    std::array<std::uint8_t, 4096> buffer{};
    for (auto got = file->read(buffer); got && *got > 0; got = file->read(buffer)) all.append(buffer.begin(), buffer.begin() + *got);
  }
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = all.find('\0', start);
    args.emplace_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (!args.empty()) args.erase(args.begin());
  return args;
}

}  // namespace ovrid_gui::update
