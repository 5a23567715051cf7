#pragma once
// The game server's update service for the scripted server: it answers the update query and the
// part requests from a plan, as a background of the script (ScriptedServer::Options::service),
// so a script can stand still in the world while the client downloads.
//
//   auto service = std::make_shared<UpdateService>(UpdatePlan{.builds = {build}, .replies = {offer_of(0)}});
//   options.service = serve(service);
//
// It keeps what it was asked, for the test to look at afterwards.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ovrid_client/proto/msg/update_records.hpp"
#include "client_frame.hpp"
#include "server_messages.hpp"

namespace ovrid_client::test {

// A build the service offers and the bytes it is downloaded as.
struct ServedBuild {
  proto::msg::UpdateOffer offer;
  Bytes download;
  // Once this many bytes were served, the build is gone for every later part request.
  std::optional<std::uint64_t> gone_after;
};

// The answer to one update query.
struct QueryReply {
  enum class Kind : std::uint8_t { NoBuild = 0, Offer = 1, NothingNew = 2, WebsiteOnly = 3, Silent = 255 };
  Kind kind = Kind::NothingNew;
  proto::msg::UpdateVersion version{};  // of NoBuild and WebsiteOnly
  std::size_t build = 0;                // the offered one, by its place in UpdatePlan::builds
};
[[nodiscard]] QueryReply offer_of(std::size_t build);

struct UpdatePlan {
  std::vector<ServedBuild> builds{};
  std::vector<QueryReply> replies{};  // one per query, in order; the last one repeats
  // The first request at each of these offsets hears "busy, retry in" this many milliseconds.
  std::map<std::uint32_t, std::uint16_t> busy_once{};
  // Part requests at or beyond this offset are never answered.
  std::optional<std::uint32_t> silent_from{};
  // The part at this offset is answered one byte short.
  std::optional<std::uint32_t> short_at{};
  // Hears each update request as a line: "update query: version 0.2.3, platform windows-x86_64",
  // "part request: offset 16384".
  std::function<void(std::string_view)> heard{};
};

class UpdateService {
 public:
  explicit UpdateService(UpdatePlan plan);

  // The frames that answer `frame`; none when it is no update request.
  [[nodiscard]] std::optional<std::vector<script::ServerFrame>> answer(const ClientFrame& frame);

  [[nodiscard]] int queries() const;
  // The offsets of every part request, in arrival order.
  [[nodiscard]] std::vector<std::uint32_t> part_offsets() const;

 private:
  [[nodiscard]] script::ServerFrame query_answer(const QueryReply& reply) const;
  [[nodiscard]] std::vector<script::ServerFrame> part_answer(std::uint32_t id, std::uint32_t offset);

  mutable std::mutex mutex_;
  UpdatePlan plan_;
  int queries_ = 0;
  std::vector<std::uint32_t> part_offsets_;
  std::vector<std::uint64_t> served_;  // bytes served of each build
};

// The service as a scripted server's background answerer.
[[nodiscard]] std::function<std::optional<std::vector<script::ServerFrame>>(const ClientFrame&)> serve(
    std::shared_ptr<UpdateService> service);

}  // namespace ovrid_client::test
