#if defined(_WIN32)
#include "update/files/folder.hpp"

#include <windows.h>
// Without OLE's headers, which take types of the window manager that the build leaves out.
#define COM_NO_WINDOWS_H
#include <aclapi.h>

#include <memory>
#include <vector>

namespace ovrid_gui::update::files {
namespace {

std::error_code last_error() { return {static_cast<int>(GetLastError()), std::system_category()}; }

struct CloseHandleOf {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, CloseHandleOf>;

struct FreeLocal {
  void operator()(void* memory) const { LocalFree(memory); }
};

// The token's information of one class (its user, or the owner it gives new objects).
std::vector<std::uint8_t> token_information(HANDLE token, TOKEN_INFORMATION_CLASS kind) {
  DWORD size = 0;
  GetTokenInformation(token, kind, nullptr, 0, &size);
  std::vector<std::uint8_t> buffer(size);
  if (size == 0 || !GetTokenInformation(token, kind, buffer.data(), size, &size)) return {};
  return buffer;
}

// The owner is this user, or the owner this user's new objects get (an elevated administrator's
// are the Administrators group's).
bool owned_by_this_user(PSID owner) {
  HANDLE raw = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return false;
  const Handle token(raw);
  const auto user = token_information(raw, TokenUser);
  const auto default_owner = token_information(raw, TokenOwner);
  const bool is_user = !user.empty() && EqualSid(owner, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
  const bool is_default_owner =
      !default_owner.empty() && EqualSid(owner, reinterpret_cast<const TOKEN_OWNER*>(default_owner.data())->Owner);
  return is_user || is_default_owner;
}

}  // namespace

IoResult<void> prepare_folder(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
  if (error) return std::unexpected(error);
  // Made for its creator: its security descriptor is the one the parent passes on, with this user
  // as the owner.
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    return std::unexpected(last_error());
  }
  return check_folder(folder);
}

IoResult<void> check_folder(const std::filesystem::path& folder) {
  // The folder itself, never what a link or junction at its name points to.
  const HANDLE opened = CreateFileW(folder.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return std::unexpected(last_error());
  const Handle handle(opened);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle.get(), &info)) return std::unexpected(last_error());
  const bool real_folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                           (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
  if (!real_folder) return std::unexpected(make_error_code(FileError::ForeignFolder));
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const DWORD read = GetSecurityInfo(handle.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                                     nullptr, nullptr, &descriptor);
  if (read != ERROR_SUCCESS) return std::unexpected(std::error_code(static_cast<int>(read), std::system_category()));
  const std::unique_ptr<void, FreeLocal> kept(descriptor);
  if (owner == nullptr || !owned_by_this_user(owner)) return std::unexpected(make_error_code(FileError::ForeignFolder));
  return {};
}

}  // namespace ovrid_gui::update::files
#endif
