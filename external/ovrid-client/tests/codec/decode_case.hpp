#pragma once
// One row of the decoder's layout tables: a body as hex and the message it decodes to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hex.hpp"
#include "ovrid_client/proto/msg/server_message.hpp"

namespace ovrid_client::proto::msg::fixtures {

struct Case {
  std::string name;
  FrameKind kind;
  std::string hex;
  ServerMessage expected;
};

// Each row decodes to its message: the same alternative and the same value.
inline void expect_each_decodes(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " [" + c.hex + "]");
    const std::vector<std::uint8_t> body = test::from_hex(c.hex);
    const ServerMessage decoded = decode_message(c.kind, body);
    EXPECT_EQ(decoded.value.index(), c.expected.value.index());
    EXPECT_TRUE(decoded == c.expected);
  }
}

}  // namespace ovrid_client::proto::msg::fixtures
