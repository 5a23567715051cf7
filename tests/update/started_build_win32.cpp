#if defined(_WIN32)
#include "update/started_build.hpp"

#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

namespace ovrid_gui::update::testing {
namespace {

// Where the probe learns which handle would have been inherited: "<value> <path>".
constexpr const wchar_t* leaked_variable = L"KESTRO_PROBE_LEAKED";

}  // namespace

LeakedFile::LeakedFile(const std::filesystem::path& file) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    &inheritable, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  handle_ = reinterpret_cast<std::intptr_t>(handle);
  const std::wstring value = std::to_wstring(handle_) + L" " + file.wstring();
  SetEnvironmentVariableW(leaked_variable, value.c_str());
}

LeakedFile::~LeakedFile() {
  SetEnvironmentVariableW(leaked_variable, nullptr);
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool started_build_succeeded(const std::filesystem::path& exe) {
  // No handle of the started process is kept: its files tell that it ran to its end.
  auto argv = exe;
  argv += ".argv";
  auto fds = exe;
  fds += ".fds";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    if (std::filesystem::exists(argv, error) && std::filesystem::exists(fds, error)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace ovrid_gui::update::testing
#endif
