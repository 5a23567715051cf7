/*
 * Checks that the frame kinds C1 to C4 map to their names and to the lead bytes 0xC1 to 0xC4, with
 * both mappings compared for each kind.
 */
#include <gtest/gtest.h>

#include "ovrid_client/ovrid_client.hpp"

namespace ovrid_client::proto {
namespace {

TEST(FrameKind, TextAndLeadByte) {
  struct Case { FrameKind kind; std::string_view text; std::uint8_t lead; };
  for (const Case& c : {Case{FrameKind::C1, "C1", 0xC1}, Case{FrameKind::C2, "C2", 0xC2},
                        Case{FrameKind::C3, "C3", 0xC3}, Case{FrameKind::C4, "C4", 0xC4}}) {
    EXPECT_EQ(to_string(c.kind), c.text);
    EXPECT_EQ(lead_byte(c.kind), c.lead);
  }
}

}  // namespace
}  // namespace ovrid_client::proto
