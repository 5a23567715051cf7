#include "login/owner_only_file.hpp"

namespace ovrid_gui::login {

// An owner-only file on Windows takes its own access list; until that is written, the login is not
// saved here.
std::expected<void, std::error_code> write_owner_only(const std::filesystem::path&, std::string_view) {
  return std::unexpected(std::make_error_code(std::errc::function_not_supported));
}

}  // namespace ovrid_gui::login
