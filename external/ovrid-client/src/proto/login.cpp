#include "ovrid_client/proto/login.hpp"

#include <algorithm>

namespace ovrid_client::proto {
namespace {

constexpr std::size_t account_offset = 3;
constexpr std::size_t password_offset = 13;
constexpr std::size_t fixed_offset = 23;
constexpr std::size_t version_offset = 27;
constexpr std::size_t serial_offset = 32;
constexpr std::array<std::uint8_t, 4> fixed_bytes{0x5A, 0x1D, 0x70, 0x00};
constexpr std::string_view client_version = "10223";

void put_masked(std::span<std::uint8_t> field, std::string_view text, const std::array<std::uint8_t, 3>& key) {
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
  for (std::size_t i = 0; i < field.size(); ++i) field[i] ^= key[i % key.size()];
}

}  // namespace

std::array<std::uint8_t, login_body_size> build_login_request(const ovriddec::CipherContext& context,
                                                             std::string_view account, std::string_view password) {
  std::array<std::uint8_t, login_body_size> body{};
  body[1] = 0xF1;
  body[2] = 0x01;
  const auto bytes = std::span{body};
  put_masked(bytes.subspan(account_offset, login_field_size), account, context.login_key);
  put_masked(bytes.subspan(password_offset, login_field_size), password, context.login_key);
  std::copy(fixed_bytes.begin(), fixed_bytes.end(), body.begin() + fixed_offset);
  std::copy(client_version.begin(), client_version.end(), body.begin() + version_offset);
  std::copy(context.client_serial.begin(), context.client_serial.end(), body.begin() + serial_offset);
  return body;
}

}  // namespace ovrid_client::proto
