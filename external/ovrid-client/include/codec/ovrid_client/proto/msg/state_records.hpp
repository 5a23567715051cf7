#pragma once
// The server's records that the world state, the snapshot and the events keep as they came: key
// settings, the castle's state, our guild's members, event scores and rankings, and the update
// service's answer.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/proto/msg/update_records.hpp"

namespace ovrid_client::proto::msg {

struct KeySettings {
  std::array<std::uint8_t, 8> block{};
  std::uint16_t tail = 0;
  friend bool operator==(const KeySettings&, const KeySettings&) = default;
};

struct CastleState {
  std::uint8_t raw_state = 0;
  std::uint8_t kind = 0;  // min(state, 5)
  std::uint16_t remaining_secs = 0;
  std::array<std::uint16_t, 2> kills{};  // the counter at 6 first, then the one at 4
  std::optional<ObjectId> holder;
  std::optional<std::uint8_t> quest_item;
  friend bool operator==(const CastleState&, const CastleState&) = default;
};

struct GuildMembers {
  std::uint32_t score = 0;  // negative scores taken as 0
  std::optional<std::string> name;
  std::vector<GuildMember> members;
  friend bool operator==(const GuildMembers&, const GuildMembers&) = default;
};

struct EventScore {
  bool flag = false;
  std::string name;
  std::uint32_t points = 0;
  std::uint32_t experience = 0;
  std::uint32_t zen = 0;
  friend bool operator==(const EventScore&, const EventScore&) = default;
};

struct EventRanking {
  std::uint8_t result = 0;
  bool flag = false;  // result != 0
  std::optional<RankingRow> own;
  std::vector<RankingRow> ranking;
  friend bool operator==(const EventRanking&, const EventRanking&) = default;
};

struct UpdateAnswer {
  enum class Kind : std::uint8_t { NoBuild, Offered, NothingNew, NotABuild };
  Kind kind = Kind::NothingNew;
  std::optional<UpdateVersion> version;  // NoBuild, Offered and NotABuild
  std::optional<UpdateOffer> offer;      // Offered
  friend bool operator==(const UpdateAnswer&, const UpdateAnswer&) = default;
};

}  // namespace ovrid_client::proto::msg
