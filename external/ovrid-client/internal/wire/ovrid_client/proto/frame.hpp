#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "ovrid_client/error_family.hpp"
#include "ovrid_client/proto/frame_kind.hpp"

namespace ovrid_client::proto {

// A received frame: C1/C2 bodies as received (head code first); C3/C4 bodies deciphered
// (leading byte, then head code).
struct Frame {
  FrameKind kind{};
  std::vector<std::uint8_t> body;

  friend bool operator==(const Frame&, const Frame&) = default;
};

enum class FrameErrorKind : std::uint8_t { Io, UnknownLead, BadSize, Decrypt, Encrypt, TooLong };

// A frame kind with a total length: the declared one (BadSize) or the one the frame would have
// had (TooLong).
struct FrameSize {
  FrameKind kind{};
  std::size_t length = 0;
  friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

// The frame layer's error. Every variant carries its payload, so each is built by its factory.
struct FrameError : ErrorFamily<FrameErrorKind, std::error_code, std::uint8_t, FrameSize, std::string> {
  using enum FrameErrorKind;
  static constexpr std::size_t kind_count = 6;

  [[nodiscard]] static FrameError io(std::error_code error) { return {Io, error}; }
  [[nodiscard]] static FrameError unknown_lead(std::uint8_t lead) { return {UnknownLead, lead}; }
  [[nodiscard]] static FrameError bad_size(FrameKind kind, std::size_t length) { return {BadSize, FrameSize{kind, length}}; }
  // The text is the debug form of the cipher's CryptoError.
  [[nodiscard]] static FrameError decrypt(std::string text) { return {Decrypt, std::move(text)}; }
  [[nodiscard]] static FrameError encrypt(std::string text) { return {Encrypt, std::move(text)}; }
  [[nodiscard]] static FrameError too_long(FrameKind kind, std::size_t length) { return {TooLong, FrameSize{kind, length}}; }

  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

}  // namespace ovrid_client::proto
