#pragma once
// The compressed download, "download.part" in the update folder, written part by part with
// checkpoints: the record's `done` counts only bytes already flushed to disk, and a resumed
// download cuts whatever lies beyond it. Only the holder of the update lock writes here.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "update/files/file.hpp"
#include "update/files/state.hpp"

namespace ovrid_gui::update::files {

inline constexpr std::string_view part_file_name = "download.part";

struct Download {
  State state;
  File file;                  // "download.part", read and write
  std::uint64_t pos = 0;      // length of the valid content; the next part goes here
  std::uint64_t unsaved = 0;  // bytes written since the last checkpoint

  // Appends one part at `pos`.
  [[nodiscard]] IoResult<void> write_part(std::span<const std::uint8_t> bytes);
  // Flushes the part file, then records `pos` as done.
  [[nodiscard]] IoResult<void> checkpoint(const std::filesystem::path& folder);
};

// Resumes the download of the offer's build when the record describes it and is not ready;
// otherwise starts afresh (a new record, the part file emptied).
[[nodiscard]] IoResult<Download> prepare_download(const std::filesystem::path& folder, const UpdateOffer& offer);

// Whether the part file has the record's `size` and `sha256` (a wrong length is not hashed).
[[nodiscard]] IoResult<bool> hash_part(const std::filesystem::path& folder, const State& state);

// Deletes the record, then the part file; nothing there is fine.
void discard(const std::filesystem::path& folder);
// Deletes the part file alone.
void remove_part(const std::filesystem::path& folder);

}  // namespace ovrid_gui::update::files
