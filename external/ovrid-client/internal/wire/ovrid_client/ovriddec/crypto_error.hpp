#pragma once
// The block cipher's error. The frame layer carries its debug form (variant name, then the fields
// by name in braces) as the text of FrameError::Decrypt and FrameError::Encrypt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

#include "ovrid_client/error_family.hpp"

namespace ovrid_client::ovriddec {

enum class CryptoErrorKind : std::uint8_t {
  InvalidLength, InvalidKey, DecryptionFailed, EncryptionFailed, BufferError, IoError, Generic,
};

struct LengthMismatch {
  std::size_t expected = 0;
  std::size_t actual = 0;
  friend bool operator==(const LengthMismatch&, const LengthMismatch&) = default;
};

// Variants other than InvalidLength and IoError carry a message.
struct CryptoError : ErrorFamily<CryptoErrorKind, LengthMismatch, std::string, std::error_code> {
  using enum CryptoErrorKind;
  static constexpr std::size_t kind_count = 7;

  [[nodiscard]] static CryptoError invalid_length(std::size_t expected, std::size_t actual) {
    return {InvalidLength, LengthMismatch{expected, actual}};
  }
  [[nodiscard]] static CryptoError io_error(std::error_code error) { return {IoError, error}; }
  // Any variant but InvalidLength and IoError.
  [[nodiscard]] static CryptoError with_message(Kind kind, std::string message);
  // The deciphered block's check byte does not match.
  [[nodiscard]] static CryptoError validation_failed();

  // E.g. InvalidLength { expected: 11, actual: 1 }.
  [[nodiscard]] std::string debug_string() const;
  // E.g. "Invalid data length: expected 11, got 1".
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

}  // namespace ovrid_client::ovriddec
