#pragma once
// The saved login "kestro-auth.txt" beside the executable: the last account and password that
// reached the character list, read once at start-up to prefill the login form.
//
// The file holds two lines (account, a line feed, password; no final line feed). Each line is 8
// random hex digits, the field's UTF-8 bytes put through a keyed byte transform and written as
// lower-case hex, and 8 more random hex digits. This is obfuscation, not protection: the key is
// built into every copy of the program, so anyone who has the program can read the file. It only
// keeps the password from being read over a shoulder; the file itself is owner-only.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ovrid_gui::login {

inline constexpr std::string_view auth_file_name = "kestro-auth.txt";

struct SavedLogin {
  std::string account;
  std::string password;
  friend bool operator==(const SavedLogin&, const SavedLogin&) = default;
};

// The build's scramble key (the KESTRO_AUTH_KEY build setting), 30 printable ASCII characters.
[[nodiscard]] std::string_view auth_key();

// "kestro-auth.txt" in the executable's folder.
[[nodiscard]] std::filesystem::path auth_file_path();

// `count` independent, uniformly drawn lower-case hex digits.
[[nodiscard]] std::string random_hex_digits(std::size_t count);

// Header digits, the transformed field as hex, trailer digits: 2n + 16 characters for n bytes.
[[nodiscard]] std::string scramble_auth_field(std::string_view key, std::string_view text);

// The field's text; none when the line (white space at both ends ignored) is too short, of odd
// length, not hex in its middle, or does not give UTF-8 with this key.
[[nodiscard]] std::optional<std::string> unscramble_auth_field(std::string_view key, std::string_view line);

// The two stored lines as the file holds them.
[[nodiscard]] std::string format_saved_login(std::string_view key, std::string_view account, std::string_view password);

// Account and password of a file's text (line feeds, each optionally after a carriage return);
// none when either of the first two lines is missing or invalid. Further lines are ignored.
[[nodiscard]] std::optional<SavedLogin> parse_saved_login(std::string_view key, std::string_view file_text);

// The saved login of the file; none when it is missing, unreadable, not UTF-8 or broken.
[[nodiscard]] std::optional<SavedLogin> load_saved_login(const std::filesystem::path& file = auth_file_path(),
                                                         std::string_view key = auth_key());

// Replaces the file through a temporary file and a rename, readable by the owner only.
[[nodiscard]] std::expected<void, std::error_code> save_login(std::string_view account, std::string_view password,
                                                              const std::filesystem::path& file = auth_file_path(),
                                                              std::string_view key = auth_key());

}  // namespace ovrid_gui::login
