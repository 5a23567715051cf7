/*
 * Converts the download record between a State, TOML text, a file in the update folder and an
 * UpdateOffer. Saving writes the text to a temporary file and renames it over the state file after
 * it is synced and closed. Loading checks the folder, limits the size, then parses, and gives
 * nullopt when a step fails. Binary values are held as hex text in State, and hex_bytes enforces
 * their fixed lengths on the way back to an offer.
 */
#include "update/files/state.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include <toml++/toml.h>

#include "paths/rename_over.hpp"
#include "text/hex.hpp"
#include "text/utf8.hpp"
#include "update/files/folder.hpp"
#include "update/release/version.hpp"

namespace ovrid_gui::update::files {
namespace {

// A record is a few hundred bytes; anything much longer is not one.
constexpr std::size_t longest_state_file = 64 * 1024;

// A TOML basic string.
void put_string(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += " = \"";
  for (char c : value) {
    // Unsigned, because where char is signed the UTF-8 bytes from 0x80 up would be negative, pass
    // as below 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  out += "\"\n";
}

void put_number(std::string& out, std::string_view key, std::uint64_t value) {
  out += key;
  out += " = ";
  out += std::to_string(value);
  out += '\n';
}

// Lowest byte first on every machine: 0x12345678 gives 78 56 34 12. release_fields joins the bytes
// in the same order, so both must change together.
std::array<std::uint8_t, 4> id_bytes(std::uint32_t id) {
  return {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id >> 16),
          static_cast<std::uint8_t>(id >> 24)};
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> hex_bytes(std::string_view text) {
  // The length is settled before the copy into the fixed array: a 4-byte id needs 8 digits, a
  // 32-byte digest 64.
  if (text.size() != N * 2) return std::nullopt;
  const auto bytes = text::decode_hex(text);
  if (!bytes) return std::nullopt;
  std::array<std::uint8_t, N> out{};
  std::copy(bytes->begin(), bytes->end(), out.begin());
  return out;
}

bool read_string(const toml::table& table, std::string_view key, std::string& out) {
  const auto* value = table.get_as<std::string>(key);
  if (value == nullptr) return false;
  out = value->get();
  return true;
}

template <typename Number>
bool read_number(const toml::table& table, std::string_view key, Number& out) {
  const auto* value = table.get_as<std::int64_t>(key);
  // TOML integers are signed 64-bit, so a negative value is refused before the cast could make it
  // huge. The range check below stops narrowing: 4294967296 for a 32-bit field is refused instead
  // of becoming 0.
  if (value == nullptr || value->get() < 0) return false;
  const auto number = static_cast<std::uint64_t>(value->get());
  if (number > std::numeric_limits<Number>::max()) return false;
  out = static_cast<Number>(number);
  return true;
}

}  // namespace

std::string state_text(const State& state) {
  std::string out;
  put_string(out, "version", state.version);
  put_string(out, "id", state.id);
  put_number(out, "size", state.size);
  put_string(out, "sha256", state.sha256);
  put_number(out, "raw_size", state.raw_size);
  put_string(out, "raw_sha256", state.raw_sha256);
  put_string(out, "sig", state.sig);
  put_number(out, "done", state.done);
  out += state.ready ? "ready = true\n" : "ready = false\n";
  return out;
}

std::optional<State> parse_state(std::string_view text) {
  if (!text::is_utf8(text)) return std::nullopt;
  toml::table table;
  try {
    table = toml::parse(text);
  } catch (const toml::parse_error&) {
    return std::nullopt;
  }
  State state;
  const auto* ready = table.get_as<bool>("ready");
  // Each key must be present with the right type; the chain stops at the first that is not, and
  // the half-filled state is dropped.
  const bool complete = read_string(table, "version", state.version) && read_string(table, "id", state.id) &&
                        read_number(table, "size", state.size) && read_string(table, "sha256", state.sha256) &&
                        read_number(table, "raw_size", state.raw_size) &&
                        read_string(table, "raw_sha256", state.raw_sha256) && read_string(table, "sig", state.sig) &&
                        read_number(table, "done", state.done) && ready != nullptr;
  if (!complete) return std::nullopt;
  state.ready = ready->get();
  return state;
}

std::optional<State> load_state(const std::filesystem::path& folder) {
  if (!check_folder(folder)) return std::nullopt;
  auto file = File::open_read(folder / state_file_name);
  if (!file) return std::nullopt;
  // The extra byte tells a file at the limit from a longer one: 65536 bytes pass, while a longer
  // file fills all 65537 and is refused.
  std::string text(longest_state_file + 1, '\0');
  std::size_t filled = 0;
  while (filled < text.size()) {
    const auto got = file->read({reinterpret_cast<std::uint8_t*>(text.data()) + filled, text.size() - filled});
    if (!got) return std::nullopt;
    // A read may return less than asked, so the loop goes on until the buffer is full or a read
    // gives zero, the end of the file.
    if (*got == 0) break;
    filled += *got;
  }
  if (filled > longest_state_file) return std::nullopt;
  text.resize(filled);
  return parse_state(text);
}

IoResult<void> save_state(const std::filesystem::path& folder, const State& state) {
  if (auto made = prepare_folder(folder); !made) return made;
  const auto temporary = folder / state_temporary_name;
  const std::string text = state_text(state);
  auto file = File::create_fresh(temporary);
  if (!file) return std::unexpected(file.error());
  auto written = file->write_all({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  // Each step runs only if the one before it succeeded. The sync comes before the rename so that
  // the final name does not lead to contents still waiting to reach the disk.
  if (written) written = file->sync();
  if (written) written = file->close();
  if (written) written = paths::rename_over(temporary, folder / state_file_name);
  if (!written) {
    remove_entry(temporary);
    return written;
  }
  // An error from this flush is returned although the new record already has its final name.
  return sync_folder(folder);
}

State offer_fields(const UpdateOffer& offer) {
  State state;
  state.version = version_text(offer.version);
  state.id = text::hex_string(id_bytes(offer.id));
  state.size = offer.size;
  state.sha256 = text::hex_string(offer.sha256);
  state.raw_size = offer.raw_size;
  state.raw_sha256 = text::hex_string(offer.raw_sha256);
  state.sig = text::hex_string(offer.sig);
  return state;
}

// Progress is copied into the fresh state first, so the comparison rests on the fields that come
// from the offer.
bool same_build(const State& state, const UpdateOffer& offer) {
  State fresh = offer_fields(offer);
  fresh.done = state.done;
  fresh.ready = state.ready;
  return fresh == state;
}

std::optional<UpdateOffer> release_fields(const State& state) {
  const auto version = parse_version(state.version);
  const auto id = hex_bytes<4>(state.id);
  const auto sha256 = hex_bytes<32>(state.sha256);
  const auto raw_sha256 = hex_bytes<32>(state.raw_sha256);
  const auto sig = hex_bytes<64>(state.sig);
  // One field that does not parse rejects the whole record, so no partly filled offer is returned.
  if (!version || !id || !sha256 || !raw_sha256 || !sig) return std::nullopt;
  UpdateOffer offer;
  offer.version = *version;
  offer.id = static_cast<std::uint32_t>((*id)[0]) | static_cast<std::uint32_t>((*id)[1]) << 8 |
             static_cast<std::uint32_t>((*id)[2]) << 16 | static_cast<std::uint32_t>((*id)[3]) << 24;
  offer.size = state.size;
  offer.sha256 = *sha256;
  offer.raw_size = state.raw_size;
  offer.raw_sha256 = *raw_sha256;
  offer.sig = *sig;
  // The record holds no chunk size, so a restored offer carries 0 here.
  offer.chunk_size = 0;
  return offer;
}

std::optional<Digest> parse_digest(const State& state) { return decode_digest(state.raw_sha256); }

std::optional<Digest> decode_digest(std::string_view hex) { return hex_bytes<32>(hex); }

}  // namespace ovrid_gui::update::files
