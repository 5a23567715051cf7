/*
 * Decodes a stored address line and formats the address for connecting. metainfo_codec cuts off
 * both ends, reads the hex between them, undoes the XOR and hands the plain bytes to parse_ipv4;
 * address_with_port then writes the address out with the fixed port. A failed check along the way
 * gives none, and no state is kept between calls.
 */
#include "server_address/codec.hpp"

#include "text/hex.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::server_address {
namespace {

constexpr std::string_view address_key = KESTRO_ADDRESS_KEY;
static_assert(address_key.size() == 25);
constexpr std::size_t ignored_bytes = 8;
constexpr std::size_t longest_address = 15;  // 255.255.255.255

// Each byte's key-stream value mixes two key characters with its index, so equal address bytes
// at different places look different.
std::uint8_t key_stream(std::size_t index) {
  const auto a = static_cast<std::uint8_t>(address_key[index % address_key.size()]);
  // At index 4 the pair is characters 4 and (28 + 3) % 25 = 6. Changing the formula or the key
  // makes lines stored earlier undecodable.
  const auto b = static_cast<std::uint8_t>(address_key[(index * 7 + 3) % address_key.size()]);
  const auto rotated = static_cast<std::uint8_t>(b << 3 | b >> 5);
  return static_cast<std::uint8_t>(a ^ rotated ^ (0x5b + 0x9d * index));
}

}  // namespace

std::string_view first_line(std::string_view text) {
  const auto end = text.find('\n');
  if (end != std::string_view::npos) {
    text = text.substr(0, end);
    if (text.ends_with('\r')) text.remove_suffix(1);
  }
  return text::trim_white_space(text);
}

std::vector<std::uint8_t> metainfo_transform(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] ^= key_stream(i);
  return out;
}

std::optional<Ipv4> metainfo_codec(std::string_view line) {
  if (line.size() % 2 != 0 || line.size() < 2 * ignored_bytes) return std::nullopt;
  if (!text::is_char_boundary(line, ignored_bytes) || !text::is_char_boundary(line, line.size() - ignored_bytes)) {
    return std::nullopt;
  }
  const auto scrambled = text::decode_hex(line.substr(ignored_bytes, line.size() - 2 * ignored_bytes));
  if (!scrambled || scrambled->size() > longest_address) return std::nullopt;
  const auto plain = metainfo_transform(*scrambled);
  // The stored form has no checksum: wrongly scrambled bytes show only by failing to parse.
  return parse_ipv4(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
}

std::optional<Ipv4> parse_ipv4(std::string_view text) {
  if (text.size() > longest_address) return std::nullopt;
  Ipv4 address{};
  for (std::size_t part = 0; part < address.size(); ++part) {
    if (part > 0) {
      if (!text.starts_with('.')) return std::nullopt;
      text.remove_prefix(1);
    }
    std::size_t digits = 0;
    unsigned value = 0;
    while (digits < text.size() && digits < 3 && text[digits] >= '0' && text[digits] <= '9') {
      value = value * 10 + static_cast<unsigned>(text[digits] - '0');
      ++digits;
    }
    // A lone 0 passes, 01 does not. A fourth digit stays in the text, so 1234 fails at the next
    // dot check or at the final check for leftovers.
    const bool leading_zero = digits > 1 && text[0] == '0';
    if (digits == 0 || leading_zero || value > 255) return std::nullopt;
    address[part] = static_cast<std::uint8_t>(value);
    text.remove_prefix(digits);
  }
  if (!text.empty()) return std::nullopt;
  return address;
}

std::string address_with_port(const Ipv4& address) {
  std::string out;
  for (std::size_t i = 0; i < address.size(); ++i) {
    if (i > 0) out += '.';
    out += std::to_string(address[i]);
  }
  return out + ":" + std::to_string(game_port);
}

}  // namespace ovrid_gui::server_address
