#include "arts/look_folder.hpp"

#include <algorithm>
#include <cerrno>
#include <system_error>

#if defined(_WIN32)
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ovrid_gui::arts {
namespace {

using parse::LookError;
using parse::LookFault;

LookFault not_a_file() { return {LookError::NotARegularFile, "not a regular file"}; }
LookFault cannot_open(const std::string& why) { return {LookError::CannotOpen, "cannot open: " + why}; }
LookFault cannot_read(const std::string& why) { return {LookError::CannotRead, "cannot read: " + why}; }

#if !defined(_WIN32)
std::string system_text(int code) { return std::generic_category().message(code); }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};
#endif

}  // namespace

std::vector<text::FolderEntry> list_folder(const std::filesystem::path& folder, std::string_view display,
                                           std::vector<std::string>& skipped) {
  std::error_code error;
  if (std::filesystem::status(folder, error).type() == std::filesystem::file_type::not_found) return {};
  std::vector<text::FolderEntry> entries;
  std::size_t seen = 0;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end && seen < MAX_FOLDER_ENTRIES;
       it.increment(error), ++seen) {
    std::string name = text::path_text(it->path().filename());
    if (!name.starts_with('.')) entries.push_back({std::move(name), it->path()});
  }
  if (error) {
    skipped.push_back(std::string(display) + "/: cannot read the folder: " + error.message());
    return {};
  }
  std::ranges::sort(entries, [](const text::FolderEntry& a, const text::FolderEntry& b) {
    if (a.name != b.name) return a.name < b.name;
    return a.path < b.path;
  });
  return entries;
}

std::expected<std::string, LookFault> read_look_file(const std::filesystem::path& file) {
  std::string bytes(MAX_LOOK_FILE_BYTES + 1, '\0');
  std::size_t size = 0;
#if defined(_WIN32)
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    if (error) return std::unexpected(cannot_open(error.message()));
    return std::unexpected(not_a_file());
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::unexpected(cannot_open("the file cannot be opened"));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::unexpected(cannot_read("the file cannot be read"));
  size = static_cast<std::size_t>(in.gcount());
#else
  // Looked at before it is opened, so that opening has no side effect on a device; opened without
  // waiting, so that a pipe put there in between cannot block, and looked at again.
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::unexpected(cannot_open(system_text(errno)));
  if (!S_ISREG(info.st_mode)) return std::unexpected(not_a_file());
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return std::unexpected(cannot_open(system_text(errno)));
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(cannot_read(system_text(errno)));
  if (!S_ISREG(info.st_mode)) return std::unexpected(not_a_file());
  while (size < bytes.size()) {
    const ::ssize_t got = ::read(fd.get(), bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::unexpected(cannot_read(system_text(errno)));
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
#endif
  if (size > MAX_LOOK_FILE_BYTES) {
    return std::unexpected(LookFault{LookError::OverSize, "over " + std::to_string(MAX_LOOK_FILE_BYTES / 1024) + " KB"});
  }
  bytes.resize(size);
  return bytes;
}

std::pair<std::string_view, bool> strip_txt(std::string_view name) {
  if (!text::ends_with_txt(name)) return {name, false};
  return {name.substr(0, name.size() - 4), true};
}

}  // namespace ovrid_gui::arts
