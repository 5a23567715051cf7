#pragma once
// What the application hands the library when it starts a client, and the checks it must pass.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/data/monster_table.hpp"
#include "ovrid_client/terrain/cache.hpp"
#include "ovrid_client/world/swing_timing.hpp"

namespace ovrid_client::client {

// The account password. It is kept for logging in again after a reconnect, so it lives as long as
// the client; it has no text form, which keeps it out of log lines and dumps by construction.
class Password {
 public:
  Password() = default;
  explicit Password(std::string text) : text_{std::move(text)} {}

  // The password as typed; only the login body reads it.
  [[nodiscard]] std::string_view reveal() const { return text_; }
  [[nodiscard]] bool empty() const { return text_.empty(); }

 private:
  std::string text_;
};

// An inclusive range of milliseconds; empty when start lies after end.
struct MillisRange {
  std::uint64_t start = 0;
  std::uint64_t end = 0;

  [[nodiscard]] bool empty() const { return start > end; }
  friend bool operator==(const MillisRange&, const MillisRange&) = default;
};

// Defaults are the values the desktop application passes.
struct ClientConfig {
  std::string server_addr;  // "HOST:PORT"
  std::string account;
  Password password;
  std::filesystem::path data_path{"data"};
  // Entered on its own at the character list; must pass the character-name check.
  std::optional<std::string> character;
  MillisRange pause_ms{500, 1500};
  std::uint64_t step_ms = 330;
  std::uint64_t swing_ms = 800;  // used when weapon_speeds is absent
  std::uint64_t packet_steps = 4;
  std::uint64_t notice_wait_secs = 300;
  std::shared_ptr<const data::ItemAttrs> item_attrs;       // absent: "ItemAttrs.txt" of data_path
  std::shared_ptr<const data::MonsterTable> monster_table;  // absent: "Monster.txt" of data_path
  std::shared_ptr<const world::WeaponSpeeds> weapon_speeds;
  std::optional<terrain::TerrainProvider> terrain_provider;  // absent: the "maps" folder of data_path
  std::uint64_t status_secs = 60;                            // 0: no status line
  std::uint64_t keepalive_secs = 10;                         // 0: no periodic keep-alive
  std::uint32_t pause_one_in = 0;                            // 0 never, 1 after every walk request
  bool choose_manually = true;
  std::optional<ClassByte> create_class;  // absent: the automatic choice creates nothing

  // The first failing check's message, in a fixed order: character name, packet_steps, swing_ms,
  // pause_ms, step_ms.
  [[nodiscard]] std::expected<void, std::string> validate() const;

  // For diagnostics: every setting but the password, which shows only whether one is set.
  [[nodiscard]] std::string to_string() const;
};

inline constexpr std::uint64_t MAX_PACKET_STEPS = 15;
inline constexpr std::uint64_t MIN_SWING_MS = 200;
inline constexpr std::uint64_t MIN_STEP_MS = 50;

// How far the hunt may roam; the library only parses and shows it.
class RoamMode {
 public:
  enum class Kind : std::uint8_t { Safe, Radius, Still };

  [[nodiscard]] static constexpr RoamMode safe() { return RoamMode{Kind::Safe, 0}; }
  // `tiles` is 1 to 255.
  [[nodiscard]] static constexpr RoamMode radius(std::uint8_t tiles) { return RoamMode{Kind::Radius, tiles}; }
  [[nodiscard]] static constexpr RoamMode still() { return RoamMode{Kind::Still, 0}; }

  // "safe", "radius:N" (N a decimal 1..=255, an optional leading '+') or "still"; case-sensitive.
  [[nodiscard]] static std::expected<RoamMode, std::string> parse(std::string_view text);

  [[nodiscard]] constexpr Kind kind() const { return kind_; }
  // 0 unless the kind is Radius.
  [[nodiscard]] constexpr std::uint8_t tiles() const { return tiles_; }
  [[nodiscard]] std::string to_string() const;

  friend constexpr bool operator==(const RoamMode&, const RoamMode&) = default;

 private:
  constexpr RoamMode(Kind kind, std::uint8_t tiles) : kind_{kind}, tiles_{tiles} {}

  Kind kind_;
  std::uint8_t tiles_;
};

}  // namespace ovrid_client::client
