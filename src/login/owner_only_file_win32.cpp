/*
 * Replaces a file on Windows so that its access list names only the current user. The user's SID
 * is read from the process token and built into a security descriptor, which the temporary file
 * receives at creation, before any content is written. After the flush and close, the file is
 * renamed over the target; on failure it is deleted and the first error returned.
 */
#if defined(_WIN32)
#include "login/owner_only_file.hpp"

#include <windows.h>
#include <sddl.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "paths/rename_over.hpp"

namespace ovrid_gui::login {
namespace {

std::error_code last_error() { return {static_cast<int>(GetLastError()), std::system_category()}; }

// Frees the buffers that the two Convert functions allocate, which must go back through LocalFree.
struct FreeLocal {
  void operator()(void* memory) const { LocalFree(memory); }
};

// "D:P(A;;FA;;;<this user>)": full access for this user, nothing inherited from the folder.
std::expected<std::wstring, std::error_code> owner_only_descriptor() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::unexpected(last_error());
  DWORD size = 0;
  // With no buffer this call fails as expected and only reports the size needed.
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<std::uint8_t> user(size);
  const bool read = size != 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size);
  // Taken before CloseHandle, which could overwrite the error code; it means something only when
  // the read failed.
  const auto error = last_error();
  CloseHandle(token);
  if (!read) return std::unexpected(error);
  LPWSTR text = nullptr;
  // The SID lies inside `user`, so that buffer must outlive this call.
  if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) {
    return std::unexpected(last_error());
  }
  const std::unique_ptr<void, FreeLocal> kept(text);
  return L"D:P(A;;FA;;;" + std::wstring(text) + L")";
}

std::filesystem::path temporary_beside(const std::filesystem::path& file) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  auto name = file.filename();
  name += L".tmp-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(random());
  return file.parent_path() / name;
}

}  // namespace

std::expected<void, std::error_code> write_owner_only(const std::filesystem::path& file, std::string_view content) {
  const auto sddl = owner_only_descriptor();
  if (!sddl) return std::unexpected(sddl.error());
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl->c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
    return std::unexpected(last_error());
  }
  const std::unique_ptr<void, FreeLocal> kept(descriptor);
  // FALSE keeps child processes from inheriting the handle. The descriptor is only pointed to, so
  // it must stay alive until the file is created.
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  const auto temporary = temporary_beside(file);
  const HANDLE out = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
  if (out == INVALID_HANDLE_VALUE) return std::unexpected(last_error());
  std::error_code error;
  for (std::size_t done = 0; done < content.size() && !error;) {
    DWORD put = 0;
    // Chunks of at most 1 MiB keep the cast to DWORD lossless: 2.5 MiB goes out as 1, 1 and 0.5
    // when each write is complete.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, 1u << 20));
    if (!WriteFile(out, content.data() + done, chunk, &put, nullptr) || put == 0) error = last_error();
    done += put;
  }
  if (!error && !FlushFileBuffers(out)) error = last_error();
  // The file was opened without sharing, so the handle must be closed before the rename or the
  // delete.
  if (!CloseHandle(out) && !error) error = last_error();
  // The rename keeps the temporary file's own security descriptor.
  if (!error) {
    if (auto renamed = paths::rename_over(temporary, file); !renamed) error = renamed.error();
  }
  if (error) {
    DeleteFileW(temporary.c_str());
    return std::unexpected(error);
  }
  return {};
}

}  // namespace ovrid_gui::login
#endif
