/*
 * Plants links and foreign owners on Windows, by the system's own calls first and, where these
 * achieve nothing, by a program of Wine's host. Success is read from the file afterwards, since
 * neither a call's answer nor a host program's exit code settles it. Outside Wine there is no host
 * path, and the fallback gives up at once.
 */
#if defined(_WIN32)
#include "update/planted_link.hpp"

#include <windows.h>
// Without OLE's headers, which take types of the window manager that the build leaves out.
#define COM_NO_WINDOWS_H
#include <aclapi.h>
#include <sddl.h>

#include <string>

namespace ovrid_gui::update::testing {
namespace {

// Wine's own export: the host's path of a Windows path; none elsewhere.
std::string host_path(const std::filesystem::path& path) {
  using ToUnix = char*(__cdecl*)(const wchar_t*);
  // Looked up at run time because plain Windows has no such export; linking to it would keep the
  // program from starting there.
  const auto to_unix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (to_unix == nullptr) return {};
  char* unix_path = to_unix(path.c_str());
  if (unix_path == nullptr) return {};
  std::string text = unix_path;
  HeapFree(GetProcessHeap(), 0, unix_path);
  return text;
}

bool is_link(const std::filesystem::path& path) {
  // Gives the attributes of a link itself, not of its target. The failure value has all bits set,
  // so it must be ruled out before the flag is tested.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Under Wine a host program does it: Wine starts programs of its host too. A host program's exit
// code does not reach Wine, so the caller looks at the outcome.
bool run_host_program(std::wstring line) {
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets this function's own copy.
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process)) return false;
  // Waits 30 seconds at most and ignores a timeout: true means only that the program was started.
  WaitForSingleObject(process.hProcess, 30'000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

std::wstring quoted_host_path(const std::filesystem::path& path) {
  const std::string host = host_path(path);
  // An empty result stands for "no host path", so it must not come back as a pair of quotes.
  return host.empty() ? std::wstring() : L"\"" + std::filesystem::path(host).wstring() + L"\"";
}

bool plant_host_link(const std::filesystem::path& at, const std::filesystem::path& target) {
  const std::wstring from = quoted_host_path(target), to = quoted_host_path(at);
  // With -n, a link to a folder that already stands at `to` is replaced instead of getting the new
  // link inside it.
  if (from.empty() || to.empty() || !run_host_program(L"/bin/ln -sfn " + from + L" " + to)) return false;
  for (int tries = 0; tries < 1500; ++tries) {
    // Asks only whether the name exists, as Wine may show the target in place of the link. 1500
    // tries 20 ms apart give it about 30 seconds.
    if (GetFileAttributesW(at.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    Sleep(20);
  }
  return false;
}

}  // namespace

bool plant_link(const std::filesystem::path& at, const std::filesystem::path& target, bool folder) {
  std::error_code error;
  std::filesystem::remove(at, error);
  const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
  if (CreateSymbolicLinkW(at.c_str(), target.c_str(), flags) && is_link(at)) return true;
  // Wine answers yes and makes nothing.
  std::filesystem::remove(at, error);
  return plant_host_link(at, target);
}

bool links_are_seen(const std::filesystem::path& link) { return is_link(link); }

namespace {

// The returned SID points into `descriptor`, so the caller must keep that until it is done with
// the SID, then pass it to LocalFree. On failure both are null.
PSID owner_of(const std::filesystem::path& path, PSECURITY_DESCRIPTOR& descriptor) {
  PSID owner = nullptr;
  descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                            &descriptor) != ERROR_SUCCESS) {
    return nullptr;
  }
  return owner;
}

bool owner_changed(const std::filesystem::path& path, PSID before) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const PSID now = owner_of(path, descriptor);
  // An owner that cannot be read counts as unchanged, so polling goes on.
  const bool changed = now != nullptr && !EqualSid(now, before);
  LocalFree(descriptor);
  return changed;
}

}  // namespace

bool give_to_another_user(const std::filesystem::path& path) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const PSID before = owner_of(path, descriptor);
  if (before == nullptr) return false;
  PSID other = nullptr;
  bool given = false;
  if (ConvertStringSidToSidW(L"S-1-5-21-1-2-3-4321", &other)) {
    // The return value is not used: owner_changed decides whether the call had any effect.
    SetNamedSecurityInfoW(const_cast<wchar_t*>(path.c_str()), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, other, nullptr,
                          nullptr, nullptr);
    LocalFree(other);
    given = owner_changed(path, before);
  }
  const std::wstring host = quoted_host_path(path);
  if (!given && !host.empty() && run_host_program(L"/bin/chown 54321 " + host)) {
    for (int tries = 0; tries < 1500 && !given; ++tries) {
      given = owner_changed(path, before);
      if (!given) Sleep(20);
    }
  }
  // `before` points into this descriptor, so it is freed only after the last comparison.
  LocalFree(descriptor);
  return given;
}

}  // namespace ovrid_gui::update::testing
#endif
