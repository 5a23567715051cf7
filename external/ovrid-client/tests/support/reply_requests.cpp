/*
 * Builds request matchers that compare a client body with expected bytes, either whole or as a
 * prefix. Both public forms go through matching, which sets up the request by its head code and
 * then installs the byte comparison as its check.
 */
#include "reply_requests.hpp"

#include <algorithm>

namespace ovrid_client::test::script::reply {
namespace {

using proto::FrameKind;

bool enciphered(FrameKind kind) { return kind == FrameKind::C3 || kind == FrameKind::C4; }

// Head (and the byte after it, as the sub code) from the body as written.
Request by_head(std::string name, FrameKind kind, const Bytes& body) {
  // An enciphered body has its leading byte first, so the head code is at index 1 instead of 0. A
  // body too short to have one counts as head 0.
  const std::size_t at = enciphered(kind) ? 1 : 0;
  return request(std::move(name), kind, body.size() > at ? body[at] : 0);
}

Request matching(std::string name, FrameKind kind, Bytes wanted, bool whole) {
  // The head must be read before the next statement moves `wanted` into the check.
  Request matcher = by_head(std::move(name), kind, wanted);
  matcher.check = [kind, wanted = std::move(wanted), whole](const ClientFrame& frame,
                                                             const ServerCrypto&) -> std::optional<std::string> {
    const auto& got = frame.plain;
    // The size test comes first so that a short body is never read past its end. The min in the
    // zero test below has the same purpose, as that line runs even when the prefix failed.
    const bool prefix = got.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), got.begin());
    // Enciphered plain texts come padded with zeros; a C1 body is exactly what was sent.
    const bool rest_fits = !whole || (enciphered(kind) ? std::all_of(got.begin() + static_cast<long>(std::min(got.size(), wanted.size())),
                                                                     got.end(), [](std::uint8_t b) { return b == 0; })
                                                       : got.size() == wanted.size());
    // For a wanted C1 body 52, a received 52 00 passes starting_with but fails exact.
    if (prefix && rest_fits) return std::nullopt;
    return "body " + to_hex(got) + ", wanted " + (whole ? "" : "to start with ") + to_hex(wanted);
  };
  return matcher;
}

}  // namespace

Request exact(std::string name, FrameKind kind, Bytes body) { return matching(std::move(name), kind, std::move(body), true); }

Request starting_with(std::string name, FrameKind kind, Bytes first_bytes) {
  return matching(std::move(name), kind, std::move(first_bytes), false);
}

std::vector<Request> reply_background() {
  return {keepalive(), request("face", FrameKind::C1, 0x18), request("guild info request", FrameKind::C1, 0x66),
          request("pet info request", FrameKind::C1, 0xA9)};
}

}  // namespace ovrid_client::test::script::reply
