#pragma once
// A reply as the attack tests compare it: "ok", or the refusal's text.

#include <expected>
#include <string>

namespace ovrid_client::test::attack {

template <class E>
std::string text(const std::expected<void, E>& reply) {
  return reply ? "ok" : reply.error().to_string();
}
template <class E>
std::string refusal(typename E::Kind kind) {
  return E{kind}.to_string();
}

inline const std::string OK = "ok";

}  // namespace ovrid_client::test::attack
