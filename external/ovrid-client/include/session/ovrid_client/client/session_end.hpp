#pragma once
// How a session ends: the value every step that can end it gives, which the session loop hands
// to the runner, and the one-byte reason code that travels on to the application.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace ovrid_client::client {

// Stable codes: the application keys its texts on them, and a code it does not know still
// travels unchanged. Code 1 is not assigned.
enum class DisconnectReason : std::uint8_t {
  ConnectFailed = 0,
  AlreadyOnline = 2,
  ServerFull = 3,
  LoggedInElsewhere = 4,
  Kicked = 5,
  WrongPassword = 6,
  NoSuchAccount = 7,
  Blocked = 8,
  VersionRefused = 9,
  EnterTimedOut = 10,
  ConnectionLost = 11,
};

class SessionEnd {
 public:
  // The client stops for good.
  struct Stop {
    std::string reason;
    DisconnectReason code{};
    friend bool operator==(const Stop&, const Stop&) = default;
  };
  // The runner connects again after the larger of its back-off and `min_wait`.
  struct Reconnect {
    std::string reason;
    DisconnectReason code = DisconnectReason::ConnectionLost;
    std::chrono::milliseconds min_wait{0};
    friend bool operator==(const Reconnect&, const Reconnect&) = default;
  };
  // The user quit, or every command sender is gone.
  struct Quit {
    friend bool operator==(const Quit&, const Quit&) = default;
  };
  using Value = std::variant<Stop, Reconnect, Quit>;

  SessionEnd(Stop stop) : value_{std::move(stop)} {}
  SessionEnd(Reconnect reconnect) : value_{std::move(reconnect)} {}
  SessionEnd(Quit quit) : value_{quit} {}

  [[nodiscard]] static SessionEnd stop(std::string reason, DisconnectReason code) {
    return Stop{std::move(reason), code};
  }
  [[nodiscard]] static SessionEnd reconnect(std::string reason,
                                            DisconnectReason code = DisconnectReason::ConnectionLost,
                                            std::chrono::milliseconds min_wait = std::chrono::milliseconds{0}) {
    return Reconnect{std::move(reason), code, min_wait};
  }
  [[nodiscard]] static SessionEnd quit() { return Quit{}; }

  [[nodiscard]] const Value& value() const { return value_; }
  [[nodiscard]] bool is_stop() const { return std::holds_alternative<Stop>(value_); }
  [[nodiscard]] bool is_reconnect() const { return std::holds_alternative<Reconnect>(value_); }
  [[nodiscard]] bool is_quit() const { return std::holds_alternative<Quit>(value_); }
  // The reason text; empty for Quit.
  [[nodiscard]] const std::string& reason() const;
  // The code; none for Quit.
  [[nodiscard]] std::optional<DisconnectReason> code() const;

  friend bool operator==(const SessionEnd&, const SessionEnd&) = default;

 private:
  Value value_;
};

}  // namespace ovrid_client::client
