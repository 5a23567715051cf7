#pragma once
// The record of the build being downloaded, "state.toml" in the update folder, and its
// conversions to and from the offer it was made from.
//
//   version = "1.2.3"          id = "0a1b2c3d" (the 4 id bytes in wire order)
//   size = 123                 sha256 = "64 hex digits" (of the compressed download)
//   raw_size = 456             raw_sha256 = "64 hex digits" (of the executable)
//   sig = "128 hex digits"     done = 0 (bytes of "download.part" flushed to disk)
//   ready = false              (true: "<exe>.new" is complete)
//
// Written with exactly these keys in this order; read with unknown keys ignored. A missing key,
// a wrong type or an integer out of range, bad UTF-8 or bad TOML reads as no record.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "update/files/digest.hpp"
#include "update/files/file.hpp"
#include "update/release/release.hpp"

namespace ovrid_gui::update::files {

struct State {
  std::string version;
  std::string id;
  std::uint32_t size = 0;
  std::string sha256;
  std::uint32_t raw_size = 0;
  std::string raw_sha256;
  std::string sig;
  std::uint64_t done = 0;
  bool ready = false;
  friend bool operator==(const State&, const State&) = default;
};

inline constexpr std::string_view state_file_name = "state.toml";
inline constexpr std::string_view state_temporary_name = "state.toml.tmp";

// The record's TOML text.
[[nodiscard]] std::string state_text(const State& state);
// The record of a TOML text, or none.
[[nodiscard]] std::optional<State> parse_state(std::string_view text);

// The record in `folder`, or none when it is missing or unusable.
[[nodiscard]] std::optional<State> load_state(const std::filesystem::path& folder);
// Replaces the record through "state.toml.tmp", flushed, renamed and the folder flushed, so a
// crash leaves the old record or the new one. Creates the folder when missing.
[[nodiscard]] IoResult<void> save_state(const std::filesystem::path& folder, const State& state);

// A fresh record (nothing done, not ready) for an offer.
[[nodiscard]] State offer_fields(const UpdateOffer& offer);
// Whether the record describes the offer's build (everything but `done` and `ready`).
[[nodiscard]] bool same_build(const State& state, const UpdateOffer& offer);
// The offer a record was made from (`chunk_size` 0), or none when a field does not decode.
[[nodiscard]] std::optional<UpdateOffer> release_fields(const State& state);
// The record's `raw_sha256`, or none.
[[nodiscard]] std::optional<Digest> parse_digest(const State& state);
// 64 hex digits (either case) as a digest, or none.
[[nodiscard]] std::optional<Digest> decode_digest(std::string_view hex);

}  // namespace ovrid_gui::update::files
