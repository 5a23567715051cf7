#pragma once
// The service NPCs and their windows: which kind of NPC a click reached, the window its open
// request gave, and the item containers those windows show.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "hand/containers.hpp"
#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/reply_values.hpp"
#include "ovrid_client/sum_type.hpp"

namespace ovrid_gui::vocab {

// The harmony NPCs as the server numbers them; a byte from the server may hold any value.
enum class HarmonyKind : std::uint8_t { Refinery = 0, Strengthening = 1, Restore = 2 };

// The kinds of service NPC.
struct NpcKinds {
  struct Warehouse {
    friend bool operator==(const Warehouse&, const Warehouse&) = default;
  };
  struct Shop {
    friend bool operator==(const Shop&, const Shop&) = default;
  };
  struct ChaosMachine {
    friend bool operator==(const ChaosMachine&, const ChaosMachine&) = default;
  };
  struct Trainer {
    friend bool operator==(const Trainer&, const Trainer&) = default;
  };
  struct Harmony {
    HarmonyKind kind = HarmonyKind::Refinery;
    friend bool operator==(const Harmony&, const Harmony&) = default;
  };

  using Value = std::variant<Warehouse, Shop, ChaosMachine, Trainer, Harmony>;
};

class NpcKind : public NpcKinds, public ovrid_client::SumType<NpcKinds::Value> {
 public:
  using SumType::SumType;
  // Every action and outcome has a default; the warehouse is the first kind.
  NpcKind() : SumType(Warehouse{}) {}
};

// An open service window: its NPC's kind and what the open reply gave it.
struct NpcWindow {
  NpcKind kind;
  // A shop's goods exactly as the open reply listed them.
  ovrid_client::client::ItemList goods{};
  // A harmony NPC's six data bytes after the kind byte of its answer.
  std::array<std::uint8_t, 6> harmony_data{};
  friend bool operator==(const NpcWindow&, const NpcWindow&) = default;
};

[[nodiscard]] NpcWindow shop_window(ovrid_client::client::ItemList goods);
// The kind byte of the answer names the harmony NPC; the server may send any value.
[[nodiscard]] NpcWindow harmony_window(const ovrid_client::client::MixingNpcAnswer& answer);

struct NpcOpenResults {
  struct Opened {
    NpcWindow window;
    friend bool operator==(const Opened&, const Opened&) = default;
  };
  struct Refused {
    ovrid_client::client::NpcError error;
    friend bool operator==(const Refused&, const Refused&) = default;
  };
  // The walk to the NPC was superseded; no request went out.
  struct NotReached {
    friend bool operator==(const NotReached&, const NotReached&) = default;
  };

  using Value = std::variant<Opened, Refused, NotReached>;
};

struct NpcOpenResult : NpcOpenResults, ovrid_client::SumType<NpcOpenResults::Value> {
  using SumType::SumType;
};

using hand::ContainerKind;

// The goblin's and the harmony NPCs' windows hold the mix box.
[[nodiscard]] bool holds_mix_box(const NpcKind& kind);
[[nodiscard]] std::optional<HarmonyKind> harmony_of(const NpcKind& kind);

// How the world view classes a clicked NPC; none for an NPC without a service window.
[[nodiscard]] std::optional<NpcKind> npc_kind_of_class(std::uint16_t npc_class);

struct NpcNames {
  std::string_view window;
  std::string_view npc;
};
// A harmony kind the server made up is named as the chaos machine.
[[nodiscard]] NpcNames npc_names(const NpcKind& kind);

// What the mix window's button does at this window: "合成", or the harmony NPC's own work.
[[nodiscard]] std::string_view mix_name(const NpcKind* open_kind);
inline constexpr std::string_view revive_mix_name = "复活";

}  // namespace ovrid_gui::vocab
