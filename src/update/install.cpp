/*
 * Turns a complete part file into the new executable and later decides whether that executable may
 * be used. install_download marks the record ready only after the file is in place. check_ready
 * matches that record to the offer, and verify_new_build then rechecks the signature and the
 * file's bytes, because a stored flag proves neither.
 */
#include "update/install.hpp"

#include "update/files/download.hpp"
#include "update/files/finish.hpp"
#include "update/files/signature.hpp"

namespace ovrid_gui::update {

bool verify_new_build(const files::State& state, const Host& host) {
  const auto offer = files::release_fields(state);
  if (!offer || !host.exe || !host.platform || !state.ready) return false;
  // Strictly newer: the running version itself is refused too.
  if (!(offer->version > host.running)) return false;
  // The signature covers `raw_size` and `raw_sha256`, so matching the file against them below ties
  // its bytes to a release key. Hashing, the slowest check, comes last.
  if (!files::verify_signature(host.keys, *offer, *host.platform)) return false;
  auto candidate = files::File::open_read(exe_with_suffix(*host.exe, ".new"));
  if (!candidate) return false;
  const auto length = candidate->length();
  if (!length || *length != state.raw_size) return false;
  const auto digest = files::sha256_file(*candidate);
  // A record digest that does not decode is an empty optional, which never equals a digest.
  return digest && files::parse_digest(state) == *digest;
}

std::expected<void, std::string> install_download(const std::filesystem::path& folder, const files::State& state,
                                                  const Host& host) {
  const auto complete = files::hash_part(folder, state);
  if (!complete) return std::unexpected(complete.error().message());
  // The hash ran without an I/O error but did not match.
  if (!*complete) return std::unexpected("not the offered bytes");
  if (!host.exe) return std::unexpected("no executable");
  auto finished = files::finish_download(folder, state, exe_with_suffix(*host.exe, ".new"));
  if (!finished) return finished;
  files::State ready = state;
  ready.ready = true;
  if (auto saved = files::save_state(folder, ready); !saved) return std::unexpected(saved.error().message());
  // Comes after the save, so a failed save returns before this removal.
  files::remove_part(folder);
  return {};
}

bool check_ready(const std::filesystem::path& folder, const UpdateOffer& offer, const Host& host) {
  const auto state = files::load_state(folder);
  return state && files::same_build(*state, offer) && state->ready && verify_new_build(*state, host);
}

}  // namespace ovrid_gui::update
