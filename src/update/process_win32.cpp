#include "update/process.hpp"

// Starting the new build on Windows (CreateProcessW with a quoted command line) is not written
// yet: the swap reports it as unsupported.
namespace ovrid_gui::update {

std::expected<void, std::error_code> start_process(const std::filesystem::path&, std::span<const std::string>) {
  return std::unexpected(std::make_error_code(std::errc::function_not_supported));
}

std::vector<std::string> own_arguments() { return {}; }

}  // namespace ovrid_gui::update
