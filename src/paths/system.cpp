/*
 * Answers the folder rules' questions with the calls of the platform it is built for. The object
 * holds no state, so each call reads the system anew and one shared instance serves all callers.
 */
#include "paths/system.hpp"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace ovrid_gui::paths {
namespace {

class HostSystem final : public System {
 public:
  std::optional<std::filesystem::path> executable() const override {
#if defined(_WIN32)
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
      // A path that does not fit is cut off and the returned length equals the buffer's size, so
      // only a smaller length proves it whole. The buffer doubles from 260 and the search ends
      // once 32768 or more is still too small.
      const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
      if (length == 0) return std::nullopt;
      if (length < buffer.size()) return std::filesystem::path(std::wstring(buffer.data(), length));
      if (buffer.size() >= 32768) return std::nullopt;
      buffer.resize(buffer.size() * 2);
    }
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    // This first call has no room and only stores the needed size for the second.
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1);
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) return std::nullopt;
    return std::filesystem::path(buffer.data());
#else
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return path;
#endif
  }

  std::optional<std::filesystem::path> environment(std::string_view name) const override {
#if defined(_WIN32)
    // The wide form keeps folder names that the ANSI code page cannot hold.
    const std::wstring wide(name.begin(), name.end());
    const wchar_t* value = _wgetenv(wide.c_str());
#else
    // getenv needs a terminated string, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
#endif
    if (value == nullptr || *value == 0) return std::nullopt;
    return std::filesystem::path(value);
  }

  std::filesystem::path working_dir() const override { return "."; }
};

}  // namespace

const System& host_system() {
  // Built on the first call and kept until the program ends.
  static const HostSystem host;
  return host;
}

}  // namespace ovrid_gui::paths
