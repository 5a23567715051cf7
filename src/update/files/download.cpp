/*
 * Keeps the part file and its record in step so that a download can be resumed. prepare_download
 * settles where to continue, write_part and checkpoint then alternate, and hash_part compares the
 * result with the record.
 */
#include "update/files/download.hpp"

#include <algorithm>

#include "update/files/folder.hpp"

namespace ovrid_gui::update::files {

IoResult<void> Download::write_part(std::span<const std::uint8_t> bytes) {
  auto written = file.write_all(bytes);
  if (!written) return written;
  // Counted only after a full write, so a failed part does not move `pos`.
  pos += bytes.size();
  unsaved += bytes.size();
  return {};
}

IoResult<void> Download::checkpoint(const std::filesystem::path& folder) {
  // The flush must come before the record, or a crash could leave `done` counting bytes that never
  // reached the disk.
  auto synced = file.sync();
  if (!synced) return synced;
  state.done = pos;
  unsaved = 0;
  return save_state(folder, state);
}

IoResult<Download> prepare_download(const std::filesystem::path& folder, const UpdateOffer& offer) {
  if (auto made = prepare_folder(folder); !made) return std::unexpected(made.error());
  auto state = load_state(folder);
  // A ready record is replaced too: a download is asked for only after the ready build failed.
  if (!state || state->ready || !same_build(*state, offer)) state = offer_fields(offer);
  auto file = File::open_update(folder / part_file_name);
  if (!file) return std::unexpected(file.error());
  const auto length = file->length();
  if (!length) return std::unexpected(length.error());
  // The smaller value wins: with 1,000 recorded, a file of 1,300 bytes is cut to 1,000, and one of
  // 600 resumes at 600.
  const std::uint64_t keep = std::min(state->done, *length);
  auto cut = file->cut(keep);
  if (!cut) return std::unexpected(cut.error());
  state->done = keep;
  auto saved = save_state(folder, *state);
  if (!saved) return std::unexpected(saved.error());
  return Download{std::move(*state), std::move(*file), keep, 0};
}

IoResult<bool> hash_part(const std::filesystem::path& folder, const State& state) {
  if (auto own = check_folder(folder); !own) return std::unexpected(own.error());
  auto file = File::open_read(folder / part_file_name);
  if (!file) return std::unexpected(file.error());
  const auto length = file->length();
  if (!length) return std::unexpected(length.error());
  // A wrong length is an ordinary "no", not an error.
  if (*length != state.size) return false;
  const auto digest = sha256_file(*file);
  if (!digest) return std::unexpected(digest.error());
  return decode_digest(state.sha256) == *digest;
}

void discard(const std::filesystem::path& folder) {
  // With the record gone first, an interruption leaves at most a part file that no record
  // describes.
  remove_entry(folder / state_file_name);
  remove_part(folder);
}

void remove_part(const std::filesystem::path& folder) { remove_entry(folder / part_file_name); }

}  // namespace ovrid_gui::update::files
