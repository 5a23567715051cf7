#pragma once
// The failure of handle operations that are not command replies (start, halt); shape as in
// ovrid_client/error_family.hpp.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "ovrid_client/client/session_end.hpp"
#include "ovrid_client/error_family.hpp"

namespace ovrid_client::client {

// The stop reason of a stopped client; the code is carried, not shown.
struct ClientStopReason {
  std::string reason;
  DisconnectReason code{};
  friend bool operator==(const ClientStopReason&, const ClientStopReason&) = default;
};

enum class ClientErrorKind : std::uint8_t { Stopped, BadConfig, StoppedWith };

struct ClientError : ErrorFamily<ClientErrorKind, std::string, ClientStopReason> {
  using enum ClientErrorKind;
  static constexpr std::size_t kind_count = 3;

  constexpr ClientError(Kind kind) : ErrorFamily{bare(kind, {BadConfig, StoppedWith})} {}
  [[nodiscard]] static ClientError bad_config(std::string message) { return {BadConfig, std::move(message)}; }
  [[nodiscard]] static ClientError stopped_with(std::string reason, DisconnectReason code) {
    return {StoppedWith, ClientStopReason{std::move(reason), code}};
  }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

}  // namespace ovrid_client::client
