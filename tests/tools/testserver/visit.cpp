/*
 * Turns request bodies into client frames and feeds them to one room that keeps its state between
 * calls, so the order of a test's requests matters.
 */
#include "visit.hpp"

namespace ovrid_testserver::test {

using ovrid_client::proto::FrameKind;
using ovrid_client::test::ClientFrame;

ClientFrame c1(msg::RequestBody body) { return {FrameKind::C1, std::move(body)}; }
ClientFrame c3(msg::RequestBody body) { return {FrameKind::C3, std::move(body)}; }
ClientFrame c4(msg::RequestBody body) {
  body.insert(body.begin(), 0x00);
  return {FrameKind::C4, std::move(body)};
}

ClientFrame say(std::string_view text) {
  const auto gbk = msg::encode_gbk_replacing(text);
  return c1(msg::build_say("Hero", gbk));
}

// Hero must stay first in the list, because hero() reads the front of the account's heroes.
Visit::Visit() : room_{{{"Hero", 50, 0x20}, {"Mage", 30, 0x00}}} { reenter(); }

void Visit::reenter() { (void)room_.answer(c1(msg::build_enter_world("Hero"))); }

// Frames named "object moved" are dropped here, so ask, which builds on this, never lists them.
Frames Visit::answer(const ClientFrame& frame) {
  Frames frames;
  for (auto& sent : room_.answer(frame).frames) {
    if (sent.name != "object moved") frames.push_back(std::move(sent));
  }
  return frames;
}

Names Visit::ask(const ClientFrame& frame) {
  Names names;
  for (const auto& sent : answer(frame)) names.push_back(sent.name);
  return names;
}

}  // namespace ovrid_testserver::test
