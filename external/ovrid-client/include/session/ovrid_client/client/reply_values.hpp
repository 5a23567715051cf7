#pragma once
// The success values of the replies that are not plain records of the codec.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/state_records.hpp"
#include "ovrid_client/proto/msg/update_records.hpp"

namespace ovrid_client::client {

using ItemList = std::vector<proto::msg::ItemRecord>;

// What an NPC said to a plain talk: a window kind, a talk text, or the guild master's question.
struct NpcTalkAnswer {
  struct WindowKind {
    std::uint8_t kind = 0;
    friend bool operator==(const WindowKind&, const WindowKind&) = default;
  };
  struct TalkText {
    std::uint16_t number = 0;
    friend bool operator==(const TalkText&, const TalkText&) = default;
  };
  struct GuildMasterQuestion {
    friend bool operator==(const GuildMasterQuestion&, const GuildMasterQuestion&) = default;
  };
  std::variant<WindowKind, TalkText, GuildMasterQuestion> answer;
  friend bool operator==(const NpcTalkAnswer&, const NpcTalkAnswer&) = default;
};

// A mixing NPC's answer: its kind (0 to 2) and the six data bytes, kept raw.
struct MixingNpcAnswer {
  std::uint8_t kind = 0;
  std::array<std::uint8_t, 6> data{};
  friend bool operator==(const MixingNpcAnswer&, const MixingNpcAnswer&) = default;
};

// What a mix came back with: the item made (the server's mix result), or the box the server
// resent after a failed mix, holding what the mix left.
struct MixAnswer {
  struct Made {
    proto::msg::ItemRecord item;
    friend bool operator==(const Made&, const Made&) = default;
  };
  struct BoxResent {
    ItemList items;
    friend bool operator==(const BoxResent&, const BoxResent&) = default;
  };
  std::variant<Made, BoxResent> answer;
  friend bool operator==(const MixAnswer&, const MixAnswer&) = default;
};

// The client's own version and identification for the update query.
struct UpdateQuery {
  proto::msg::UpdateVersion version;
  std::string platform_id;
  friend bool operator==(const UpdateQuery&, const UpdateQuery&) = default;
};

using UpdateAnswer = proto::msg::UpdateAnswer;

// Halt's reply carries no value and no error.
struct HaltAcknowledged {
  friend bool operator==(const HaltAcknowledged&, const HaltAcknowledged&) = default;
};

}  // namespace ovrid_client::client
