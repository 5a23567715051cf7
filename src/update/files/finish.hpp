#pragma once
// Decompressing a finished download into the new executable, checked on the way.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "update/files/state.hpp"

namespace ovrid_gui::update::files {

// Frames that need a window above 128 MiB are refused before anything is allocated for them.
inline constexpr int window_log_max = 27;

// The name beside `output` that the decompressed bytes go to until they have passed.
inline constexpr std::string_view unchecked_suffix = ".tmp";

// Decompresses "download.part" into a fresh file beside `output` (executable, made only if no
// file or link has its name in between), never taking more than `raw_size` + 1 bytes from the
// decoder, and renames it to `output` only once its size and SHA-256 are the record's. On any
// failure nothing is left but an existing `output`; the error text says why:
// "open .part: ", "create <file>: ", "zstd: ", "write: " or "sync: " with the cause,
// "bigger than offered", "<n> bytes, not <raw_size>" or "SHA-256 does not match".
[[nodiscard]] std::expected<void, std::string> finish_download(const std::filesystem::path& folder,
                                                               const State& state,
                                                               const std::filesystem::path& output);

}  // namespace ovrid_gui::update::files
