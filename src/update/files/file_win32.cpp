#if defined(_WIN32)
#include "update/files/file.hpp"

#include <windows.h>

#include <limits>
#include <random>
#include <string>
#include <utility>

namespace ovrid_gui::update::files {
namespace {

std::error_code last_error() { return {static_cast<int>(GetLastError()), std::system_category()}; }

// Opened as what lies at the name itself, never what a link there names; others may read, and
// rename or delete the name (as a POSIX system lets them).
HANDLE open_own(const std::filesystem::path& file, DWORD access, DWORD disposition) {
  return CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// A file on disk that is no folder and no reparse point (a link or a junction).
std::error_code regular_file_check(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_DISK) return make_error_code(FileError::NotARegularFile);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return last_error();
  if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return make_error_code(FileError::NotARegularFile);
  }
  return {};
}

IoResult<HANDLE> open_regular(const std::filesystem::path& file, DWORD access, DWORD disposition) {
  const HANDLE handle = open_own(file, access, disposition);
  if (handle == INVALID_HANDLE_VALUE) return std::unexpected(last_error());
  if (const auto error = regular_file_check(handle)) {
    CloseHandle(handle);
    return std::unexpected(error);
  }
  return handle;
}

IoResult<void> move_to(std::uint64_t offset, HANDLE handle) {
  LARGE_INTEGER to{};
  to.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(handle, to, nullptr, FILE_BEGIN)) return std::unexpected(last_error());
  return {};
}

DWORD chunk_of(std::size_t size) { return static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)); }

}  // namespace

IoResult<File> File::adopt(Handle handle) {
  if (handle == closed) return std::unexpected(last_error());
  return File(handle);
}

IoResult<File> File::open_read(const std::filesystem::path& file) {
  const auto handle = open_regular(file, GENERIC_READ, OPEN_EXISTING);
  if (!handle) return std::unexpected(handle.error());
  return File(*handle);
}

IoResult<File> File::open_update(const std::filesystem::path& file) {
  const auto handle = open_regular(file, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
  if (!handle) return std::unexpected(handle.error());
  return File(*handle);
}

IoResult<File> File::create_fresh(const std::filesystem::path& file, bool) {
  // Made new under a name nobody can have planted anything at, then renamed over whatever has the
  // name: a link there is replaced, never written through (nor, as Wine would, deleted at its
  // target).
  static thread_local std::mt19937_64 random{std::random_device{}()};
  auto fresh = file;
  fresh += L".fresh-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(random());
  const HANDLE handle = open_own(fresh, GENERIC_WRITE, CREATE_NEW);
  if (handle == INVALID_HANDLE_VALUE) return std::unexpected(last_error());
  if (!MoveFileExW(fresh.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const auto error = last_error();
    CloseHandle(handle);
    DeleteFileW(fresh.c_str());
    return std::unexpected(error);
  }
  return File(handle);
}

IoResult<std::size_t> File::read(std::span<std::uint8_t> buffer) {
  DWORD got = 0;
  if (!ReadFile(handle_, buffer.data(), chunk_of(buffer.size()), &got, nullptr)) return std::unexpected(last_error());
  return got;
}

IoResult<std::size_t> File::read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) {
  LARGE_INTEGER here{};
  if (!SetFilePointerEx(handle_, {}, &here, FILE_CURRENT)) return std::unexpected(last_error());
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  const bool read = ReadFile(handle_, buffer.data(), chunk_of(buffer.size()), &got, &at) != 0;
  const auto error = last_error();
  // A read with an offset moves the position too; it is put back.
  if (auto back = move_to(static_cast<std::uint64_t>(here.QuadPart), handle_); !back) return std::unexpected(back.error());
  if (!read && error.value() != ERROR_HANDLE_EOF) return std::unexpected(error);
  return read ? got : 0;
}

IoResult<void> File::write_all(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    DWORD put = 0;
    if (!WriteFile(handle_, bytes.data(), chunk_of(bytes.size()), &put, nullptr)) return std::unexpected(last_error());
    // A write that takes nothing would repeat for ever.
    if (put == 0) return std::unexpected(std::make_error_code(std::errc::io_error));
    bytes = bytes.subspan(put);
  }
  return {};
}

IoResult<std::uint64_t> File::length() const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle_, &size)) return std::unexpected(last_error());
  return static_cast<std::uint64_t>(size.QuadPart);
}

IoResult<void> File::cut(std::uint64_t length) {
  if (auto moved = move_to(length, handle_); !moved) return moved;
  if (!SetEndOfFile(handle_)) return std::unexpected(last_error());
  return {};
}

IoResult<void> File::sync() {
  if (!FlushFileBuffers(handle_)) return std::unexpected(last_error());
  return {};
}

IoResult<bool> File::try_lock() {
  // The lock belongs to this handle: another handle to the file, in this process too, is refused.
  OVERLAPPED whole{};
  constexpr DWORD all = std::numeric_limits<DWORD>::max();
  if (LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, all, all, &whole)) return true;
  if (GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING) return false;
  return std::unexpected(last_error());
}

IoResult<void> File::close() {
  if (handle_ == closed) return {};
  if (!CloseHandle(std::exchange(handle_, closed))) return std::unexpected(last_error());
  return {};
}

IoResult<void> sync_folder(const std::filesystem::path&) {
  // Renames are written through (MOVEFILE_WRITE_THROUGH): a folder has nothing more to flush.
  return {};
}

}  // namespace ovrid_gui::update::files
#endif
