/*
 * Builds the requests a scripted server expects and reads fields out of opened client frames. A
 * Request first compares kind, head and sub code, and only then runs its optional check on the
 * rest of the body; both report a mismatch as text. The more specific builders wrap the check of a
 * simpler one, so a shape or a name is settled before further fields are read. Offsets depend on
 * the frame kind: C1 bodies start at the head code, C3 and C4 plain texts one byte later.
 */
#include "client_requests.hpp"

#include <algorithm>
#include <span>

#include "hex.hpp"
#include "ovrid_client/proto/login.hpp"
#include "ovrid_client/proto/text.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::test::script {
namespace {

using proto::FrameKind;

// C3/C4 plain texts carry one byte ahead of the head code.
std::size_t head_offset(const ClientFrame& frame) { return frame.kind == FrameKind::C1 ? 0 : 1; }

// Past the end it gives nothing, and nothing never equals a wanted byte, so callers can compare
// short frames without a size check of their own.
std::optional<std::uint8_t> byte_at(const ClientFrame& frame, std::size_t offset) {
  if (offset >= frame.plain.size()) return std::nullopt;
  return frame.plain[offset];
}

// A field without a zero byte is taken at its full width.
std::string text_of(std::span<const std::uint8_t> field) {
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

std::string kind_head_sub(FrameKind kind, std::uint8_t head, std::optional<std::uint8_t> sub) {
  std::string text{proto::to_string(kind)};
  const std::uint8_t bytes[] = {head, sub.value_or(0)};
  text += ' ' + to_hex(std::span{bytes, sub ? 2u : 1u});
  return text;
}

// These count from the leading byte of the C3 plain text: 0 is that byte, 1 the head, 2 the sub
// code, and the account begins at 3.
constexpr std::size_t LOGIN_ACCOUNT_AT = 3;
constexpr std::size_t LOGIN_PASSWORD_AT = 13;
constexpr std::size_t LOGIN_VERSION_AT = 27;
constexpr std::size_t LOGIN_SERIAL_AT = 32;

// A character request whose name field (at 2) must read `name`.
Request named(std::string label, std::uint8_t sub, std::string_view name) {
  Request wanted = request(label + " " + std::string{name}, FrameKind::C1, 0xF3, sub);
  wanted.check = [name = std::string{name}](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    const auto got = character_name(frame);
    if (!got) return "no name field";
    if (*got != name) return "name \"" + *got + "\"";
    return std::nullopt;
  };
  return wanted;
}

}  // namespace

bool Request::same_head(const ClientFrame& frame) const {
  const std::size_t at = head_offset(frame);
  // A request without a sub code accepts any second byte, or none; one with a sub code refuses a
  // frame too short to hold it.
  return frame.kind == kind && byte_at(frame, at) == head && (!sub || byte_at(frame, at + 1) == sub);
}

std::optional<std::string> Request::mismatch(const ClientFrame& frame, const ServerCrypto& crypto) const {
  // The check runs only on a frame whose head already matched, so checks may rely on the kind and
  // need not test it again.
  if (!same_head(frame)) return describe(frame);
  return check ? check(frame, crypto) : std::nullopt;
}

Request request(std::string name, FrameKind kind, std::uint8_t head, std::optional<std::uint8_t> sub) {
  return Request{std::move(name), kind, head, sub, {}};
}

Request exactly(std::string name, FrameKind kind, Bytes body) {
  // The head code is taken from the wanted body itself, and at() throws when the body is too short
  // to have one. No sub code is set, so a wrong one shows up as a body difference.
  const std::size_t head_at = kind == FrameKind::C1 || kind == FrameKind::C2 ? 0 : 1;
  Request wanted = request(std::move(name), kind, body.at(head_at));
  const bool padded = kind == FrameKind::C3 || kind == FrameKind::C4;
  wanted.check = [body = std::move(body), padded](const ClientFrame& frame,
                                                  const ServerCrypto&) -> std::optional<std::string> {
    const std::span<const std::uint8_t> got{frame.plain};
    // The wanted bytes must come first and whatever follows must be zero, in enciphered kinds
    // only. Wanted c1 0e 00 accepts c1 0e 00 00 00 as C3, but the same two extra zeros in a C1
    // body are a mismatch.
    const bool same = got.size() >= body.size() && std::ranges::equal(got.first(body.size()), body) &&
                      (got.size() == body.size() ||
                       (padded && std::ranges::all_of(got.subspan(body.size()), [](std::uint8_t b) { return b == 0; })));
    if (same) return std::nullopt;
    return "body " + to_hex(frame.plain) + ", wanted " + to_hex(body);
  };
  return wanted;
}

Request login() {
  Request wanted = request("login", FrameKind::C3, 0xF1, 0x01);
  wanted.check = [](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    if (frame.plain.size() != proto::login_body_size) return "login body of " + std::to_string(frame.plain.size()) + " bytes";
    return std::nullopt;
  };
  return wanted;
}

Request login(std::string_view account, std::string_view password) {
  Request wanted = login();
  wanted.name = "login " + std::string{account};
  // The size check of login() is kept as the first stage. With the kind settled by mismatch, it
  // guarantees that read_login returns fields, which is why they are dereferenced without a test.
  wanted.check = [shape = wanted.check, account = std::string{account}, password = std::string{password}](
                     const ClientFrame& frame, const ServerCrypto& crypto) -> std::optional<std::string> {
    if (auto wrong = shape(frame, crypto)) return wrong;
    const auto fields = read_login(frame, crypto.login_key());
    if (fields->account != account) return "account \"" + fields->account + "\"";
    // A test password is no secret, but the server side keeps to the rule all the same.
    if (fields->password != password) return std::string{"another password"};
    return std::nullopt;
  };
  return wanted;
}

Request character_list_request() { return request("character list request", FrameKind::C1, 0xF3, 0x00); }

Request create_character(std::string_view name, std::uint8_t class_number) {
  Request wanted = named("create character", 0x01, name);
  // The check that compares the name is captured before being replaced, so a wrong name is
  // reported ahead of a wrong class.
  wanted.check = [by_name = wanted.check, class_number](const ClientFrame& frame, const ServerCrypto& crypto) -> std::optional<std::string> {
    if (auto wrong = by_name(frame, crypto)) return wrong;
    const auto class_field = byte_at(frame, 12);
    // The class number sits in the high four bits and the low four must be zero: class 2 is
    // expected as 0x20, and 0x21 fails.
    if (class_field != static_cast<std::uint8_t>(class_number << 4)) {
      return "class byte " + (class_field ? std::to_string(*class_field) : std::string{"missing"});
    }
    return std::nullopt;
  };
  return wanted;
}

Request delete_character(std::string_view name) { return named("delete character", 0x02, name); }
Request enter_world() { return request("enter world", FrameKind::C1, 0xF3, 0x03); }
Request enter_world(std::string_view name) { return named("enter world", 0x03, name); }
Request keepalive() { return request("keep-alive", FrameKind::C3, 0x0E, 0x00); }
namespace {

// Logout and the return to the character list share F1 02; byte 3 tells them apart.
Request leave_request(std::string name, std::uint8_t choice) {
  Request wanted = request(std::move(name), FrameKind::C3, 0xF1, 0x02);
  wanted.check = [choice](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    // A frame that ends before byte 3 fails for either choice.
    if (byte_at(frame, 3) != choice) return describe(frame);
    return std::nullopt;
  };
  return wanted;
}

}  // namespace

Request logout() { return leave_request("logout", 0x00); }
Request leave_to_character_list() { return leave_request("leave to character list", 0x01); }

std::optional<LoginFields> read_login(const ClientFrame& frame, const ServerCrypto& crypto) {
  return read_login(frame, crypto.login_key());
}

std::optional<LoginFields> read_login(const ClientFrame& frame, const std::array<std::uint8_t, 3>& login_key) {
  // A longer body is accepted here, since zero padding may follow the fields; the exact size is
  // the business of login()'s check.
  if (frame.kind != FrameKind::C3 || frame.plain.size() < proto::login_body_size) return std::nullopt;
  auto unmasked = [&](std::size_t at) {
    Bytes field(frame.plain.begin() + at, frame.plain.begin() + at + proto::login_field_size);
    // The three key bytes repeat along the field and start afresh with each one: bytes 0, 3 and 6
    // all use login_key[0]. Unmasking comes before the cut at the zero byte, because a masked
    // terminator need not be zero.
    for (std::size_t i = 0; i < field.size(); ++i) field[i] ^= login_key[i % login_key.size()];
    return text_of(field);
  };
  const std::span<const std::uint8_t> plain{frame.plain};
  // Version and serial are read as they stand, without the key.
  return LoginFields{unmasked(LOGIN_ACCOUNT_AT), unmasked(LOGIN_PASSWORD_AT), text_of(plain.subspan(LOGIN_VERSION_AT, 5)),
                     text_of(plain.subspan(LOGIN_SERIAL_AT, 16))};
}

std::optional<std::uint32_t> keepalive_value(const ClientFrame& frame) {
  if (!keepalive().same_head(frame) || frame.plain.size() < 7) return std::nullopt;
  std::uint32_t value = 0;
  // Lowest byte first, from offset 3: 01 02 00 00 gives 0x0201, which is 513. The size test above
  // asks for 7 bytes, the three before the value and its four.
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{frame.plain[3 + i]} << (8 * i);
  return value;
}

std::optional<std::string> character_name(const ClientFrame& frame) {
  const auto sub = byte_at(frame, 1);
  // Sub codes 01 to 03 are the ones with a name field; describe relies on this range when it
  // indexes its labels with the sub code less one.
  if (frame.kind != FrameKind::C1 || byte_at(frame, 0) != 0xF3 || !sub || *sub < 0x01 || *sub > 0x03) return std::nullopt;
  if (frame.plain.size() < 2 + proto::login_field_size) return std::nullopt;
  return proto::decode_gbk_field(std::span{frame.plain}.subspan(2, proto::login_field_size));
}

std::string describe(const ClientFrame& frame) {
  const std::size_t at = head_offset(frame);
  const auto head = byte_at(frame, at);
  if (!head) return std::string{proto::to_string(frame.kind)} + " without a head code";
  const auto sub = byte_at(frame, at + 1);
  const std::string prefix = kind_head_sub(frame.kind, *head, sub);
  // Must stay ahead of the hex dump at the end, which would otherwise print the login body. Only
  // the length is given.
  if (login().same_head(frame)) return prefix + " login body (" + std::to_string(frame.plain.size()) + " bytes)";
  if (const auto value = keepalive_value(frame)) return prefix + " keep-alive " + std::to_string(*value);
  if (const auto name = character_name(frame)) {
    static constexpr const char* what[] = {"create character", "delete character", "enter world"};
    return prefix + " " + what[*sub - 1] + " " + *name;
  }
  if (character_list_request().same_head(frame)) return prefix + " character list request";
  // Both leave requests share one head, so logout() matches either and the choice byte picks the
  // words. Any choice other than 1 is called a logout here.
  if (logout().same_head(frame)) return prefix + (byte_at(frame, 3) == 0x01 ? " leave to character list" : " logout");
  return prefix + ": " + to_hex(frame.plain);
}

}  // namespace ovrid_client::test::script
