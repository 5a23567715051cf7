/*
 * Parses the build's list of release keys once and keeps it for the whole run. One malformed entry
 * rejects the entire list, and release_keys then ends the program rather than run with some of its
 * keys.
 */
#include "update/release/keys.hpp"

#include <algorithm>
#include <exception>

#include "text/hex.hpp"

#ifndef KESTRO_UPDATE_PUBKEYS
#define KESTRO_UPDATE_PUBKEYS ""
#endif

namespace ovrid_gui::update {
namespace {

bool is_separator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<std::vector<PublicKey>> parse_keys(std::string_view text) {
  std::vector<PublicKey> keys;
  while (!text.empty()) {
    // Separators are dropped one at a time, so leading, trailing and repeated ones do no harm:
    // "A,, B" gives two entries.
    if (is_separator(text.front())) {
      text.remove_prefix(1);
      continue;
    }
    const auto end = static_cast<std::size_t>(std::find_if(text.begin(), text.end(), is_separator) - text.begin());
    const auto bytes = text::decode_hex(text.substr(0, end));
    // Valid hex is not enough: 62 digits decode to 31 bytes and are refused.
    if (!bytes || bytes->size() != PublicKey{}.size()) return std::nullopt;
    PublicKey& key = keys.emplace_back();
    std::copy(bytes->begin(), bytes->end(), key.begin());
    text.remove_prefix(end);
  }
  return keys;
}

const std::vector<PublicKey>& release_keys() {
  // Initialised on the first call, thread-safely; the returned reference stays valid until the
  // program exits.
  static const auto keys = parse_keys(KESTRO_UPDATE_PUBKEYS);
  if (!keys) std::terminate();  // the build checks the setting's form
  return *keys;
}

}  // namespace ovrid_gui::update
