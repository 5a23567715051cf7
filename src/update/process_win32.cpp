#if defined(_WIN32)
#include "update/process.hpp"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <memory>

namespace ovrid_gui::update {
namespace {

std::error_code last_error() { return {static_cast<int>(GetLastError()), std::system_category()}; }

std::wstring utf16_of(std::string_view text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
  return out;
}

std::string utf8_of(std::wstring_view text) {
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
  return out;
}

// CommandLineToArgvW's rules: backslashes count only before a quote, where each is doubled and the
// quote escaped; an argument with blanks or quotes, or an empty one, is put in quotes.
void append_quoted(std::wstring& line, std::wstring_view arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) {
    line += arg;
    return;
  }
  line += L'"';
  for (std::size_t i = 0;; ++i) {
    std::size_t backslashes = 0;
    while (i < arg.size() && arg[i] == L'\\') {
      ++backslashes;
      ++i;
    }
    if (i == arg.size()) {
      line.append(backslashes * 2, L'\\');
      break;
    }
    if (arg[i] == L'"') {
      line.append(backslashes * 2 + 1, L'\\');
    } else {
      line.append(backslashes, L'\\');
    }
    line += arg[i];
  }
  line += L'"';
}

struct DeleteAttributes {
  void operator()(LPPROC_THREAD_ATTRIBUTE_LIST list) const {
    DeleteProcThreadAttributeList(list);
    HeapFree(GetProcessHeap(), 0, list);
  }
};
using AttributeList = std::unique_ptr<std::remove_pointer_t<LPPROC_THREAD_ATTRIBUTE_LIST>, DeleteAttributes>;

// A list that lets the new process inherit exactly these handles.
AttributeList only_these(std::vector<HANDLE>& handles) {
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  auto* list = static_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(HeapAlloc(GetProcessHeap(), 0, size));
  if (list == nullptr) return nullptr;
  if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) {
    HeapFree(GetProcessHeap(), 0, list);
    return nullptr;
  }
  AttributeList owned(list);
  if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles.data(), handles.size() * sizeof(HANDLE),
                                 nullptr, nullptr)) {
    return nullptr;
  }
  return owned;
}

}  // namespace

std::wstring command_line(const std::filesystem::path& exe, std::span<const std::string> args) {
  // The program's own name is read up to its closing quote, without escapes: a path holds no quote.
  std::wstring line = L"\"" + exe.wstring() + L"\"";
  for (const std::string& arg : args) {
    line += L' ';
    append_quoted(line, utf16_of(arg));
  }
  return line;
}

std::expected<void, std::error_code> start_process(const std::filesystem::path& exe,
                                                   std::span<const std::string> args) {
  std::wstring line = command_line(exe, args);
  STARTUPINFOEXW start{};
  start.StartupInfo.cb = sizeof start;
  // The standard handles, where this process has them, and nothing else: no file of ours (above
  // all not the held lock) and no socket reaches the new build.
  std::vector<HANDLE> standard;
  HANDLE* slots[] = {&start.StartupInfo.hStdInput, &start.StartupInfo.hStdOutput, &start.StartupInfo.hStdError};
  const DWORD kinds[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (std::size_t i = 0; i < 3; ++i) {
    const HANDLE handle = GetStdHandle(kinds[i]);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) continue;
    if (!SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) continue;
    *slots[i] = handle;
    if (std::ranges::find(standard, handle) == standard.end()) standard.push_back(handle);
  }
  AttributeList attributes;
  DWORD flags = CREATE_UNICODE_ENVIRONMENT;
  if (!standard.empty()) {
    attributes = only_these(standard);
    if (!attributes) return std::unexpected(last_error());
    start.lpAttributeList = attributes.get();
    start.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    flags |= EXTENDED_STARTUPINFO_PRESENT;
  }
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, attributes ? TRUE : FALSE, flags, nullptr, nullptr,
                      &start.StartupInfo, &started)) {
    return std::unexpected(last_error());
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return {};
}

std::vector<std::string> own_arguments() {
  int count = 0;
  LPWSTR* split = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  if (split == nullptr) return args;
  for (int i = 1; i < count; ++i) args.push_back(utf8_of(split[i]));
  LocalFree(split);
  return args;
}

}  // namespace ovrid_gui::update
#endif
