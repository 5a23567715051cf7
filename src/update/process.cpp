/*
 * Starts a program directly from an argument list, and recovers this process's own arguments from
 * /proc. Both deal in arguments without the program name: start_process puts it in front,
 * own_arguments takes it off.
 */
#include "update/process.hpp"

#include <array>

#include <spawn.h>

#include "update/files/file.hpp"

extern char** environ;

namespace ovrid_gui::update {

std::expected<void, std::error_code> start_process(const std::filesystem::path& exe,
                                                   std::span<const std::string> args) {
  const std::string program = exe.string();
  // Holds bare pointers into `program` and `args`, so both must outlive the spawn call. The two
  // extra places are for the program name and the closing null.
  std::vector<char*> argv;
  argv.reserve(args.size() + 2);
  // The casts only satisfy the C signature; posix_spawn does not modify the strings.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // glibc reports a failed exec (a missing or unrunnable file) here, not in the child.
  const int error = ::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawn returns its error number, so errno is not consulted.
  if (error != 0) return std::unexpected(std::error_code(error, std::generic_category()));
  return {};
}

std::vector<std::string> own_arguments() {
  // NUL-terminated arguments, the program name first.
  std::string all;
  if (auto file = files::File::open_read("/proc/self/cmdline")) {
    std::array<std::uint8_t, 4096> buffer{};
    // An argument may straddle two reads, so splitting waits until everything is collected.
    for (auto got = file->read(buffer); got && *got > 0; got = file->read(buffer)) all.append(buffer.begin(), buffer.begin() + *got);
  }
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = all.find('\0', start);
    // Empty arguments survive: "client\0\0-x\0" splits into "client", "" and "-x", and the final
    // NUL adds no extra entry.
    args.emplace_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The list is empty when the file could not be read, so there may be no name to drop.
  if (!args.empty()) args.erase(args.begin());
  return args;
}

}  // namespace ovrid_gui::update
