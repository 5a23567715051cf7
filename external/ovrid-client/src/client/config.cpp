/*
 * Checks a client configuration, renders it as one line of text, and converts roam modes from and
 * to text. The check stops at the first field that fails and returns a message with that field's
 * value, so a caller with several bad fields learns of them one at a time. The roam parser and
 * printer share one prefix constant, which keeps the two forms alike.
 */
#include "ovrid_client/client/config.hpp"

#include <string>

#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::client {

namespace {

// For swing_ms and 5 the text is "swing_ms 5 is faster than any client".
std::string faster_than_any_client(std::string_view field, std::uint64_t value) {
  return std::string{field} + " " + std::to_string(value) + " is faster than any client";
}

// The quotes keep a character called none apart from no character at all.
std::string optional_text(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "none"; }

}  // namespace

// An empty expected means that the configuration passed; nothing is corrected or clamped here.
std::expected<void, std::string> ClientConfig::validate() const {
  if (character) {
    if (auto name = proto::check_character_name(*character); !name) {
      return std::unexpected("character name " + *character + ": " + name.error().to_string());
    }
  }
  // Both bounds are allowed values, so 1 and MAX_PACKET_STEPS pass and 0 fails.
  if (packet_steps == 0 || packet_steps > MAX_PACKET_STEPS) {
    return std::unexpected("packet_steps " + std::to_string(packet_steps) + " is outside 1..=" +
                           std::to_string(MAX_PACKET_STEPS));
  }
  // The minimum itself passes; the same holds for step_ms below.
  if (swing_ms < MIN_SWING_MS) {
    return std::unexpected(faster_than_any_client("swing_ms", swing_ms));
  }
  if (pause_ms.empty()) {
    return std::unexpected("pause_ms " + std::to_string(pause_ms.start) + "..=" + std::to_string(pause_ms.end) +
                           " is empty");
  }
  if (step_ms < MIN_STEP_MS) {
    return std::unexpected(faster_than_any_client("step_ms", step_ms));
  }
  return {};
}

std::string ClientConfig::to_string() const {
  std::string text;
  text += "server_addr \"" + server_addr + "\"";
  text += ", account \"" + account + "\"";
  // Only the presence of a password is shown, never its text, while the account and the server
  // address appear in full.
  text += password.empty() ? ", password none" : ", password set";
  text += ", data_path \"" + data_path.string() + "\"";
  text += ", character " + optional_text(character);
  text += ", pause_ms " + std::to_string(pause_ms.start) + "..=" + std::to_string(pause_ms.end);
  text += ", step_ms " + std::to_string(step_ms);
  text += ", swing_ms " + std::to_string(swing_ms);
  text += ", packet_steps " + std::to_string(packet_steps);
  text += ", notice_wait_secs " + std::to_string(notice_wait_secs);
  // Tables and providers handed in by the caller appear by presence only; otherwise the text names
  // where the data comes from instead.
  text += item_attrs ? ", item_attrs given" : ", item_attrs from file";
  text += monster_table ? ", monster_table given" : ", monster_table from file";
  text += weapon_speeds ? ", weapon_speeds given" : ", weapon_speeds none";
  text += terrain_provider ? ", terrain provider" : ", terrain from files";
  text += ", status_secs " + std::to_string(status_secs);
  text += ", keepalive_secs " + std::to_string(keepalive_secs);
  text += ", pause_one_in " + std::to_string(pause_one_in);
  text += choose_manually ? ", choose_manually true" : ", choose_manually false";
  text += ", create_class " + (create_class ? std::to_string(*create_class) : std::string{"none"});
  return text;
}

namespace {

constexpr std::string_view radius_prefix = "radius:";

// A decimal u8 with an optional leading '+', as the roam-mode text writes it.
std::optional<std::uint8_t> parse_decimal_u8(std::string_view digits) {
  // One sign is dropped: "+5" gives 5, while "++5" fails in the loop on the second sign.
  if (digits.starts_with('+')) {
    digits.remove_prefix(1);
  }
  // Without this test, an empty text or a lone "+" would skip the loop and come out as 0.
  if (digits.empty()) {
    return std::nullopt;
  }
  unsigned value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + static_cast<unsigned>(c - '0');
    // The test after each digit keeps the value at 255 or less before the next step, so it can't
    // exceed 2559 and wrap. "256" runs through 2 and 25 and fails at 256; "007" gives 7.
    if (value > 255) {
      return std::nullopt;
    }
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace

// The match is exact, with no trimming or case folding: "radius:12" gives a radius of 12 tiles,
// "Safe" is an unknown mode.
std::expected<RoamMode, std::string> RoamMode::parse(std::string_view text) {
  if (text == "safe") {
    return safe();
  }
  if (text == "still") {
    return still();
  }
  if (text.starts_with(radius_prefix)) {
    const std::string_view number = text.substr(radius_prefix.size());
    const auto tiles = parse_decimal_u8(number);
    if (!tiles) {
      return std::unexpected("bad radius " + std::string{number} + ", want 1..=255");
    }
    // Zero is a well-formed number, so it passes the parser above and has to be turned away here
    // with its own message.
    if (*tiles == 0) {
      return std::unexpected(std::string{"radius must be at least 1"});
    }
    return radius(*tiles);
  }
  return std::unexpected("unknown roam mode " + std::string{text} + ", want safe, radius:N or still");
}

std::string RoamMode::to_string() const {
  switch (kind_) {
    case Kind::Safe: return "safe";
    case Kind::Radius: return std::string{radius_prefix} + std::to_string(tiles_);
    case Kind::Still: return "still";
  }
  // Reached only when the kind holds a value outside the listed ones.
  return {};
}

}  // namespace ovrid_client::client
