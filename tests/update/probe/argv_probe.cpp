// A stand-in for a new build. Writes the arguments after its program name, each followed by a NUL
// byte, to "<its own path>.argv", and the numbers of the files it was started with beyond the
// standard three, one a line, to "<its own path>.fds"; each through a temporary file, so a
// reader sees all or nothing.

#include <cstdio>
#include <filesystem>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>
#endif

namespace {

bool write_whole(const std::string& file, const std::string& content) {
  const std::string temporary = file + ".tmp";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
  return std::fclose(out) == 0 && written && std::rename(temporary.c_str(), file.c_str()) == 0;
}

#if defined(_WIN32)
// Windows has no list of a process's inherited handles to read.
std::string inherited_files() { return "unknown\n"; }

std::filesystem::path own_path(std::error_code& error) {
  std::wstring path(32768, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
  path.resize(length);
  return path;
}
#else
std::string inherited_files() {
  std::string numbers;
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return "unknown\n";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || std::stoi(name) <= 2 || std::stoi(name) == ::dirfd(dir)) continue;
    numbers += name + "\n";
  }
  ::closedir(dir);
  return numbers;
}

std::filesystem::path own_path(std::error_code& error) { return std::filesystem::read_symlink("/proc/self/exe", error); }
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::string files = inherited_files();  // before this program opens any of its own
  std::error_code error;
  const auto self = own_path(error);
  if (error) return 2;
  std::string args;
  for (int i = 1; i < argc; ++i) {
    args += argv[i];
    args.push_back('\0');
  }
  return write_whole(self.string() + ".argv", args) && write_whole(self.string() + ".fds", files) ? 0 : 3;
}
