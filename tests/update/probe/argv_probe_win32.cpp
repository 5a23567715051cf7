// A stand-in for a new build on Windows. Writes the arguments after its program name (UTF-8, a NUL
// after each) to "<its own path>.argv", and to "<its own path>.fds" the line "inherited" when the
// handle that KESTRO_PROBE_LEAKED names ("<value> <path>") reached it, else nothing; each through
// a temporary file, so a reader sees all or nothing.
//
//   argv_probe --hold-lock LOCK RELEASE   stands in for another copy of the program instead: takes
//                                         the update lock on LOCK, says so by making "LOCK.held",
//                                         and keeps it until RELEASE exists (a minute at most)

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string utf8_of(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
  if (length > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
  return out;
}

bool write_whole(const std::wstring& file, const std::string& content) {
  const std::wstring temporary = file + L".tmp";
  std::FILE* out = _wfopen(temporary.c_str(), L"wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
  return std::fclose(out) == 0 && written &&
         MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

// Whether the handle of that value here is the file of that path.
bool inherited() {
  wchar_t named[1024];
  if (GetEnvironmentVariableW(L"KESTRO_PROBE_LEAKED", named, 1024) == 0) return false;
  wchar_t* path = nullptr;
  const auto value = static_cast<std::intptr_t>(std::wcstoll(named, &path, 10));
  if (path == nullptr || *path != L' ') return false;
  BY_HANDLE_FILE_INFORMATION here{}, there{};
  if (!GetFileInformationByHandle(reinterpret_cast<HANDLE>(value), &here)) return false;
  const HANDLE own = CreateFileW(path + 1, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (own == INVALID_HANDLE_VALUE) return false;
  const bool read = GetFileInformationByHandle(own, &there) != 0;
  CloseHandle(own);
  return read && here.dwVolumeSerialNumber == there.dwVolumeSerialNumber &&
         here.nFileIndexHigh == there.nFileIndexHigh && here.nFileIndexLow == there.nFileIndexLow;
}

int hold_lock(const wchar_t* lock, const wchar_t* release) {
  const HANDLE file = CreateFileW(lock, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  OVERLAPPED whole{};
  if (file == INVALID_HANDLE_VALUE || !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                                                  MAXDWORD, MAXDWORD, &whole)) {
    return 4;
  }
  if (!write_whole(std::wstring(lock) + L".held", "")) return 5;
  for (int waited = 0; waited < 3000 && GetFileAttributesW(release) == INVALID_FILE_ATTRIBUTES; ++waited) Sleep(20);
  CloseHandle(file);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 4 && std::wstring(argv[1]) == L"--hold-lock") return hold_lock(argv[2], argv[3]);
  const std::string files = inherited() ? "inherited\n" : "";
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return 2;
  std::string args;
  for (int i = 1; i < argc; ++i) {
    args += utf8_of(argv[i]);
    args.push_back('\0');
  }
  const std::wstring own(self, length);
  return write_whole(own + L".argv", args) && write_whole(own + L".fds", files) ? 0 : 3;
}
