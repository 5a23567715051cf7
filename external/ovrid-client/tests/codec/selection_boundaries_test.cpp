/*
 * Walks the table of selection rows and checks that decode_message picks the right one at the
 * edges: a body of exactly the minimum length, a body one byte shorter, and kinds and heads that
 * no row lists. The first three tests build their bodies with shortest_body; the last frames 200
 * zero bytes itself. Expected messages come from calling a row's own decode directly, so the tests
 * follow the table as it changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ovrid_client/proto/msg/selection.hpp"

namespace ovrid_client::proto::msg {
namespace {

ServerMessage unknown(unsigned kind, unsigned head) {
  return ServerMessage::Unknown{static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(head)};
}

// The shortest body that selects `row`: its head, its selector bytes at their low values, zeros
// elsewhere.
std::vector<std::uint8_t> shortest_body(const SelectionRow& row) {
  std::vector<std::uint8_t> body(row.min_length, 0);
  body[head_offset(row.kind)] = row.head;
  for (std::size_t i = 0; i < row.condition_count; ++i) {
    const ByteCondition& c = row.conditions[i];
    // EXPECT_LT reports a bad offset but does not stop the function, so the write below has its
    // own bounds check.
    EXPECT_LT(c.offset, body.size()) << "selector beyond the minimum length";
    if (c.offset < body.size()) body[c.offset] = c.low;
  }
  return body;
}

TEST(SelectionTable, EveryRowAtItsMinimumLength) {
  for (const SelectionRow& row : selection_table()) {
    SCOPED_TRACE(std::string{row.name});
    const std::vector<std::uint8_t> body = shortest_body(row);
    const ServerMessage decoded = decode_message(row.kind, body);
    EXPECT_FALSE(decoded.is<ServerMessage::Unknown>());
    // The row itself was chosen, not a neighbour.
    EXPECT_TRUE(decoded == row.decode(body));
  }
}

TEST(SelectionTable, EveryRowOneByteShort) {
  for (const SelectionRow& row : selection_table()) {
    SCOPED_TRACE(std::string{row.name});
    std::vector<std::uint8_t> body = shortest_body(row);
    // The variant is noted while the body still has its full length; the byte is taken off
    // afterwards.
    const std::size_t variant = row.decode(body).value.index();
    body.pop_back();
    const ServerMessage decoded = decode_message(row.kind, body);
    if (row.select_length != 0) {
      // A row selected by length leaves a shorter body to the next row of its head.
      EXPECT_NE(decoded.value.index(), variant);
    } else {
      // The lost byte may have been the head itself: with a minimum length of head_offset + 1, the
      // shortened body ends before the head, and Unknown then carries 0.
      const std::uint8_t head = body.size() > head_offset(row.kind) ? row.head : 0;
      EXPECT_TRUE(decoded == unknown(static_cast<unsigned>(row.kind), head));
    }
  }
}

TEST(SelectionTable, EveryVariantHasARow) {
  std::vector<bool> seen(std::variant_size_v<ServerMessage::Value>, false);
  for (const SelectionRow& row : selection_table()) seen[row.decode(shortest_body(row)).value.index()] = true;
  // Unknown is the result when no row matches, so no row can mark it and it is marked by hand.
  seen[ServerMessage::Value{ServerMessage::Unknown{}}.index()] = true;
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << "variant " << i << " has no row";
}

TEST(SelectionTable, ForeignKindsAndHeadsAreUnknown) {
  const std::vector<std::uint8_t> body(200, 0);
  for (unsigned kind = 0; kind < 4; ++kind) {
    for (unsigned head = 0; head < 256; ++head) {
      bool listed = false;
      for (const SelectionRow& row : selection_table()) {
        listed |= static_cast<unsigned>(row.kind) == kind && row.head == head;
      }
      // A listed head is skipped even where the zero body would not meet its row's conditions; the
      // two tests of the minimum length cover those rows.
      if (listed) continue;
      std::vector<std::uint8_t> framed = body;
      const auto frame_kind = static_cast<FrameKind>(kind);
      framed[head_offset(frame_kind)] = static_cast<std::uint8_t>(head);
      EXPECT_TRUE(decode_message(frame_kind, framed) == unknown(kind, head)) << "kind " << kind << " head " << head;
    }
  }
}

}  // namespace
}  // namespace ovrid_client::proto::msg
