#include "update/files/file.hpp"

// The updater's files on Windows need their own sharing and link rules; until they are written,
// every open fails as unsupported, so no download, check or installation starts here.
namespace ovrid_gui::update::files {
namespace {

std::error_code unsupported() { return std::make_error_code(std::errc::function_not_supported); }

}  // namespace

IoResult<File> File::adopt(int) { return std::unexpected(unsupported()); }
IoResult<File> File::open_read(const std::filesystem::path&) { return std::unexpected(unsupported()); }
IoResult<File> File::open_update(const std::filesystem::path&) { return std::unexpected(unsupported()); }
IoResult<File> File::create_fresh(const std::filesystem::path&, bool) { return std::unexpected(unsupported()); }
IoResult<std::size_t> File::read(std::span<std::uint8_t>) { return std::unexpected(unsupported()); }
IoResult<std::size_t> File::read_at(std::uint64_t, std::span<std::uint8_t>) { return std::unexpected(unsupported()); }
IoResult<void> File::write_all(std::span<const std::uint8_t>) { return std::unexpected(unsupported()); }
IoResult<std::uint64_t> File::length() const { return std::unexpected(unsupported()); }
IoResult<void> File::cut(std::uint64_t) { return std::unexpected(unsupported()); }
IoResult<void> File::sync() { return std::unexpected(unsupported()); }
IoResult<bool> File::try_lock() { return std::unexpected(unsupported()); }
IoResult<void> File::close() { return {}; }

IoResult<void> sync_folder(const std::filesystem::path&) { return std::unexpected(unsupported()); }
IoResult<void> rename_over(const std::filesystem::path&, const std::filesystem::path&) {
  return std::unexpected(unsupported());
}

}  // namespace ovrid_gui::update::files
