#include "ovrid_client/ovriddec/crypto_error.hpp"

#include <cstdio>
#include <cstdlib>

namespace ovrid_client::ovriddec {
namespace {

std::string_view variant_name(CryptoErrorKind kind) {
  switch (kind) {
    case CryptoError::InvalidLength: return "InvalidLength";
    case CryptoError::InvalidKey: return "InvalidKey";
    case CryptoError::DecryptionFailed: return "DecryptionFailed";
    case CryptoError::EncryptionFailed: return "EncryptionFailed";
    case CryptoError::BufferError: return "BufferError";
    case CryptoError::IoError: return "IoError";
    case CryptoError::Generic: return "Generic";
  }
  return "CryptoError";
}

// A string in double quotes with quotes, backslashes and control characters escaped.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u{%x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace

CryptoError CryptoError::with_message(Kind kind, std::string message) {
  if (kind == InvalidLength || kind == IoError) std::abort();
  return {kind, std::move(message)};
}

CryptoError CryptoError::validation_failed() {
  return {DecryptionFailed, std::string{"Validation failed during C3 decryption"}};
}

std::string CryptoError::debug_string() const {
  std::string out{variant_name(kind())};
  if (const auto* length = std::get_if<LengthMismatch>(&payload())) {
    out += " { expected: " + std::to_string(length->expected) + ", actual: " + std::to_string(length->actual) + " }";
  } else if (const auto* error = std::get_if<std::error_code>(&payload())) {
    out += "(Os { code: " + std::to_string(error->value()) + ", message: " + quoted(error->message()) + " })";
  } else if (const auto* message = std::get_if<std::string>(&payload())) {
    out += " { message: " + quoted(*message) + " }";
  }
  return out;
}

std::string CryptoError::to_string() const {
  const auto message = [this] { return std::get<std::string>(payload()); };
  switch (kind()) {
    case InvalidLength: {
      const auto& length = std::get<LengthMismatch>(payload());
      return "Invalid data length: expected " + std::to_string(length.expected) + ", got " +
             std::to_string(length.actual);
    }
    case InvalidKey: return "Invalid key data: " + message();
    case DecryptionFailed: return "Decryption failed: " + message();
    case EncryptionFailed: return "Encryption failed: " + message();
    case BufferError: return "Buffer operation failed: " + message();
    case IoError: return "IO error: " + std::get<std::error_code>(payload()).message();
    case Generic: return "Error: " + message();
  }
  return {};
}

}  // namespace ovrid_client::ovriddec
