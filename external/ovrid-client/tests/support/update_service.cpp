/*
 * Answers a test client's update queries and part requests from a fixed plan and records what was
 * asked. answer() tells the two apart by the second byte, and query_answer() or part_answer() then
 * builds the reply. Requests change the state as they arrive: the query count picks the next
 * reply, a busy entry is spent on first use, and the bytes served of a build decide when it is
 * gone. One mutex guards all of this, so a test may read the counters while another thread is
 * answering.
 */
#include "update_service.hpp"

#include <algorithm>

#include "messenger_messages.hpp"
#include "reply_messages.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::test {
namespace {

constexpr std::uint8_t update_head = 0xFA;
constexpr std::uint8_t query_sub = 0x01;
constexpr std::uint8_t part_sub = 0x02;
constexpr std::size_t part_request_size = 10;

constexpr std::uint8_t part_data = 0;
constexpr std::uint8_t part_gone = 1;
constexpr std::uint8_t part_busy = 2;

// Lowest byte first: 01 02 00 00 gives 513. There is no bounds check, so the caller must make sure
// four bytes follow `at`.
std::uint32_t u32_le_at(const Bytes& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

// Highest byte first: 00 00 40 00 gives 16384. A part request mixes both orders, with the build id
// low byte first and the offset high byte first.
std::uint32_t u32_be_at(const Bytes& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | bytes[at + i];
  return value;
}

// "version 0.2.3, platform windows-x86_64" of a query body (FA 01, three u16 BE, length, id).
std::string query_text(const Bytes& body) {
  if (body.size() < 9) return "too short";
  std::string text = "version ";
  for (std::size_t part = 0; part < 3; ++part) {
    if (part > 0) text += '.';
    text += std::to_string(body[2 + 2 * part] << 8 | body[3 + 2 * part]);
  }
  // The length byte comes from the client, so it is capped by what really follows: a claim of 20
  // with 14 bytes left reads 14.
  const std::size_t length = std::min<std::size_t>(body[8], body.size() - 9);
  text += ", platform ";
  text.append(body.begin() + 9, body.begin() + 9 + static_cast<std::ptrdiff_t>(length));
  return text;
}

}  // namespace

QueryReply offer_of(std::size_t build) { return {QueryReply::Kind::Offer, {}, build}; }

// Sizes served_ from plan_, not from the moved-from parameter. This relies on plan_ being declared
// before served_.
UpdateService::UpdateService(UpdatePlan plan) : plan_(std::move(plan)), served_(plan_.builds.size(), 0) {}

std::optional<std::vector<script::ServerFrame>> UpdateService::answer(const ClientFrame& frame) {
  const Bytes& body = frame.plain;
  if (frame.kind != proto::FrameKind::C1 || body.size() < 2 || body[0] != update_head) return std::nullopt;
  const std::lock_guard lock(mutex_);
  if (body[1] == query_sub) {
    // heard runs with the mutex held, so it must not call queries() or part_offsets(), which lock
    // it again.
    if (plan_.heard) plan_.heard("update query: " + query_text(body));
    ++queries_;
    // An empty vector means the request was taken but gets no reply, while nullopt means the frame
    // was not for this service.
    if (plan_.replies.empty()) return std::vector<script::ServerFrame>{};
    // queries_ already counts this query: with two replies, queries 1, 2 and 3 use places 0, 1 and
    // 1.
    const QueryReply& reply = plan_.replies[std::min<std::size_t>(queries_, plan_.replies.size()) - 1];
    if (reply.kind == QueryReply::Kind::Silent) return std::vector<script::ServerFrame>{};
    return std::vector{query_answer(reply)};
  }
  if (body[1] != part_sub || body.size() < part_request_size) return std::nullopt;
  const std::uint32_t offset = u32_be_at(body, 6);
  if (plan_.heard) plan_.heard("part request: offset " + std::to_string(offset));
  part_offsets_.push_back(offset);
  return part_answer(u32_le_at(body, 2), offset);
}

script::ServerFrame UpdateService::query_answer(const QueryReply& reply) const {
  // A build place outside the plan makes at() throw. For the other kinds the enum value itself is
  // the status byte sent.
  if (reply.kind == QueryReply::Kind::Offer) return script::update_offer(plan_.builds.at(reply.build).offer);
  const auto& v = reply.version;
  return script::reply::update_answer(static_cast<std::uint8_t>(reply.kind), v.major, v.minor, v.patch);
}

std::vector<script::ServerFrame> UpdateService::part_answer(std::uint32_t id, std::uint32_t offset) {
  if (plan_.silent_from && offset >= *plan_.silent_from) return {};
  // Checked before the build lookup, so even an unknown id hears busy once. The wait goes high
  // byte first: 1500 is sent as 05 DC.
  if (const auto busy = plan_.busy_once.find(offset); busy != plan_.busy_once.end()) {
    const std::uint16_t wait = busy->second;
    plan_.busy_once.erase(busy);
    return {script::update_chunk(part_busy, id, offset, {static_cast<std::uint8_t>(wait >> 8),
                                                         static_cast<std::uint8_t>(wait & 0xFF)})};
  }
  const auto build = std::ranges::find_if(plan_.builds, [&](const ServedBuild& b) { return b.offer.id == id; });
  if (build == plan_.builds.end()) return {script::update_chunk(part_gone, id, offset, {})};
  auto& served = served_[static_cast<std::size_t>(build - plan_.builds.begin())];
  // The limit is tested before serving, so the part that crosses it still goes out whole: with a
  // limit of 100 and 64-byte parts, two are served and the third is gone. Refusing offsets past
  // the end also keeps the subtraction below from wrapping.
  if ((build->gone_after && served >= *build->gone_after) || offset >= build->download.size()) {
    return {script::update_chunk(part_gone, id, offset, {})};
  }
  std::size_t length = std::min<std::size_t>(build->offer.chunk_size, build->download.size() - offset);
  if (plan_.short_at == offset && length > 0) --length;
  const auto from = build->download.begin() + offset;
  // Counts bytes sent, so a part requested twice counts twice towards gone_after.
  served += length;
  return {script::update_chunk(part_data, id, offset, Bytes(from, from + static_cast<std::ptrdiff_t>(length)))};
}

int UpdateService::queries() const {
  const std::lock_guard lock(mutex_);
  return queries_;
}

std::vector<std::uint32_t> UpdateService::part_offsets() const {
  const std::lock_guard lock(mutex_);
  return part_offsets_;
}

std::function<std::optional<std::vector<script::ServerFrame>>(const ClientFrame&)> serve(
    std::shared_ptr<UpdateService> service) {
  // The callback shares ownership, so the service lives as long as the script can call it, and the
  // test's own pointer still reads the counters.
  return [service = std::move(service)](const ClientFrame& frame) { return service->answer(frame); };
}

}  // namespace ovrid_client::test
