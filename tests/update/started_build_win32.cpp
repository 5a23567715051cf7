#if defined(_WIN32)
#include "update/started_build.hpp"

#include <windows.h>
#include <tlhelp32.h>

#include <chrono>
#include <iterator>
#include <string>
#include <thread>

namespace ovrid_gui::update::testing {
namespace {

// Where the probe learns which handle would have been inherited: "<value> <path>".
constexpr const wchar_t* leaked_variable = L"KESTRO_PROBE_LEAKED";

// Whether a process runs the program at `exe`: the probe has written its files a moment before it
// ends, and its file cannot be removed while it runs.
bool runs(const std::filesystem::path& exe) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  bool found = false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (bool more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry)) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
    if (!process) continue;
    wchar_t image[MAX_PATH * 4];
    DWORD length = static_cast<DWORD>(std::size(image));
    std::error_code error;
    found = QueryFullProcessImageNameW(process, 0, image, &length) &&
            std::filesystem::equivalent(std::filesystem::path(image), exe, error);
    CloseHandle(process);
  }
  CloseHandle(snapshot);
  return found;
}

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
  // No handle of the started process is kept: its files tell that it ran to its end, and the list
  // of processes that it has ended.
  auto argv = exe;
  argv += ".argv";
  auto fds = exe;
  fds += ".fds";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    if (std::filesystem::exists(argv, error) && std::filesystem::exists(fds, error) && !runs(exe)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace ovrid_gui::update::testing
#endif
