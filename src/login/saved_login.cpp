/*
 * Turns an account and password into two masked hex lines and back, and keeps them in one file.
 * Saving formats both fields and writes the text under a temporary name before it takes the real
 * one; loading reads the text, splits it at the line feeds and undoes each field. Both directions
 * XOR with the same masks derived from the key, so loading needs the key that saving used.
 */
#include "login/saved_login.hpp"

#include <array>
#include <cerrno>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "paths/folders.hpp"
#include "paths/text_file.hpp"
#include "text/hex.hpp"
#include "text/utf8.hpp"

#ifndef KESTRO_AUTH_KEY
#error "KESTRO_AUTH_KEY is set by the build"
#endif

namespace ovrid_gui::login {
namespace {

// Position mask of the transform; files written with another value do not read back.
constexpr std::uint8_t position_mask = 0x9D;
constexpr std::size_t frame_digits = 8;

// The outer modulo keeps the right shift at 0 instead of 8 when `bits` is 0, which gives the value
// back unchanged. The cast drops what the left shift pushes past the byte: 0x81 rotated by 1 is
// 0x03.
std::uint8_t rotate_left(std::uint8_t value, unsigned bits) {
  bits %= 8;
  return static_cast<std::uint8_t>(value << bits | value >> ((8 - bits) % 8));
}

// Folds the whole key into eight masks: mask r is the XOR of each key byte j rotated left by (r +
// j) % 8. For the key "AB", mask 0 is 0x41 ^ 0x84 = 0xC5.
std::array<std::uint8_t, 8> key_stream(std::string_view key) {
  std::array<std::uint8_t, 8> masks{};
  for (unsigned r = 0; r < masks.size(); ++r) {
    for (std::size_t j = 0; j < key.size(); ++j) {
      masks[r] ^= rotate_left(static_cast<std::uint8_t>(key[j]), static_cast<unsigned>((r + j) % 8));
    }
  }
  return masks;
}

// Its own inverse.
void transform(std::string_view key, std::span<std::uint8_t> bytes) {
  const auto masks = key_stream(key);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The position part depends on i alone, the other part on the key. At i = 2 the product 157 *
    // 2 = 314 is reduced to 58, then XORed with masks[2].
    bytes[i] ^= static_cast<std::uint8_t>((position_mask * i) % 256) ^ masks[i % 8];
  }
}

// Must be called right after the failed call, before another one can change errno.
std::error_code last_error() { return {errno, std::generic_category()}; }

// A crash leaves the old file or the new one, never a part; nobody but the owner can read either.
std::expected<void, std::error_code> write_owner_only(const std::filesystem::path& file, std::string_view content) {
  auto temporary = file;
  temporary += ".tmp-" + random_hex_digits(8);
  // O_EXCL refuses a name that already exists, and the owner-only mode holds from the moment of
  // creation, so the text is at no time readable by others.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return std::unexpected(last_error());
  std::error_code error;
  // A write may take only part of the text, so the next one goes on from `done`. An interrupted
  // call is repeated; a return of 0 sets no errno and gets an error of its own.
  for (std::size_t done = 0; done < content.size() && !error;) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      error = n == 0 ? std::make_error_code(std::errc::io_error) : last_error();
    }
  }
  // Synced before the rename, so that the real name does not come to point at content still
  // missing on disk.
  if (!error && ::fsync(fd) != 0) error = last_error();
  // Closed after a failure too, or the descriptor would leak; the first error is the one reported.
  if (::close(fd) != 0 && !error) error = last_error();
  // The temporary name only extends the real one, so both lie in the same folder and the rename
  // can replace the old file in one step.
  if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = last_error();
  if (error) {
    ::unlink(temporary.c_str());
    return std::unexpected(error);
  }
  return {};
}

}  // namespace

std::string_view auth_key() { return KESTRO_AUTH_KEY; }

std::filesystem::path auth_file_path() { return paths::exe_dir() / auth_file_name; }

std::string random_hex_digits(std::size_t count) {
  // One generator per thread, seeded on its first use there, so concurrent callers need no lock.
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> digit(0, 15);
  std::string out(count, '0');
  for (char& c : out) c = "0123456789abcdef"[digit(generator)];
  return out;
}

std::string scramble_auth_field(std::string_view key, std::string_view text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  transform(key, bytes);
  std::string line = random_hex_digits(frame_digits);
  text::hex_lower(bytes, line);
  line += random_hex_digits(frame_digits);
  return line;
}

std::optional<std::string> unscramble_auth_field(std::string_view key, std::string_view line) {
  line = text::trim_white_space(line);
  // Header and trailer need 16 characters; a line of exactly 16 has an empty middle. An odd length
  // cannot hold whole hex pairs.
  if (line.size() < 2 * frame_digits || line.size() % 2 != 0) return std::nullopt;
  // Refuses cuts that would fall inside a multi-byte character. The 16 outer characters are not
  // otherwise examined, since only the middle is decoded as hex.
  if (!text::is_char_boundary(line, frame_digits) || !text::is_char_boundary(line, line.size() - frame_digits)) {
    return std::nullopt;
  }
  auto bytes = text::decode_hex(line.substr(frame_digits, line.size() - 2 * frame_digits));
  if (!bytes) return std::nullopt;
  transform(key, *bytes);
  std::string result(bytes->begin(), bytes->end());
  // No checksum is stored, so bytes that are not UTF-8 are the only sign of a wrong key.
  if (!text::is_utf8(result)) return std::nullopt;
  return result;
}

std::string format_saved_login(std::string_view key, std::string_view account, std::string_view password) {
  return scramble_auth_field(key, account) + '\n' + scramble_auth_field(key, password);
}

std::optional<SavedLogin> parse_saved_login(std::string_view key, std::string_view file_text) {
  auto without_cr = [](std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
  };
  const std::size_t first_end = file_text.find('\n');
  if (first_end == std::string_view::npos) return std::nullopt;
  const std::string_view rest = file_text.substr(first_end + 1);
  auto account = unscramble_auth_field(key, without_cr(file_text.substr(0, first_end)));
  // The second line may end without a line feed: find then gives npos and substr takes all that is
  // left.
  auto password = unscramble_auth_field(key, without_cr(rest.substr(0, rest.find('\n'))));
  if (!account || !password) return std::nullopt;
  return SavedLogin{std::move(*account), std::move(*password)};
}

std::optional<SavedLogin> load_saved_login(const std::filesystem::path& file, std::string_view key) {
  auto content = paths::read_text_file(file);
  if (!content) return std::nullopt;
  return parse_saved_login(key, *content);
}

std::expected<void, std::error_code> save_login(std::string_view account, std::string_view password,
                                                const std::filesystem::path& file, std::string_view key) {
  return write_owner_only(file, format_saved_login(key, account, password));
}

}  // namespace ovrid_gui::login
