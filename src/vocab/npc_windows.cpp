/*
 * Turns NPC class numbers and open replies into service windows, and picks the Chinese labels for
 * them. A class number becomes an NpcKind, an open reply becomes an NpcWindow holding such a kind,
 * and the kind alone decides the window's name and the mix button's text. Harmony kind bytes are
 * stored without a range check, so the label functions end in a fallback for values outside 0 to
 * 2.
 */
#include "vocab/npc_windows.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "vocab/overloaded.hpp"
#include "ovrid_client/data/harmony.hpp"
#include "tables/client_tables.hpp"

namespace ovrid_gui::vocab {
namespace {

constexpr std::uint16_t trainer_class = 226;
constexpr std::uint16_t warehouse_class = 240;
constexpr std::uint16_t chaos_goblin_class = 238;
// Searched from front to back for membership only, so the order carries no meaning.
constexpr std::array<std::uint16_t, 11> shop_classes{255, 251, 254, 253, 230, 250, 242, 243, 245, 244, 246};

constexpr std::uint16_t refinery_class = 368;
constexpr std::uint16_t strengthening_class = 369;
constexpr std::uint16_t restore_class = 370;

// The NPC named as the world labels it, so a window and the map never disagree.
NpcNames named(std::string_view window, std::uint16_t npc_class) { return {window, tables::npc_name(npc_class)}; }

NpcNames chaos_machine_names() { return named("合成", chaos_goblin_class); }

NpcNames harmony_names(HarmonyKind kind) {
  switch (kind) {
    case HarmonyKind::Refinery: return named("提炼所", refinery_class);
    case HarmonyKind::Strengthening: return named("进化所", strengthening_class);
    case HarmonyKind::Restore: return named("还原所", restore_class);
  }
  // Reached when the byte matches no enumerator: a kind of 7 is labelled like the goblin's
  // machine.
  return chaos_machine_names();
}

}  // namespace

NpcWindow shop_window(ovrid_client::client::ItemList goods) { return {{NpcKind::Shop{}}, std::move(goods), {}}; }

NpcWindow harmony_window(const ovrid_client::client::MixingNpcAnswer& answer) {
  // The cast is defined for any byte because the enum has a fixed underlying type: 7 stays 7 here
  // and meets the fallbacks later.
  return {{NpcKind::Harmony{static_cast<HarmonyKind>(answer.kind)}}, {}, answer.data};
}

bool holds_mix_box(const NpcKind& kind) { return kind.is<NpcKind::ChaosMachine>() || kind.is<NpcKind::Harmony>(); }

std::optional<HarmonyKind> harmony_of(const NpcKind& kind) {
  const auto* harmony = kind.get_if<NpcKind::Harmony>();
  // An unnamed harmony kind still comes back as a value; empty means the NPC is not a harmony one.
  return harmony ? std::optional{harmony->kind} : std::nullopt;
}

std::optional<NpcKind> npc_kind_of_class(std::uint16_t npc_class) {
  if (npc_class == trainer_class) return NpcKind{NpcKind::Trainer{}};
  if (npc_class == warehouse_class) return NpcKind{NpcKind::Warehouse{}};
  if (npc_class == chaos_goblin_class) return NpcKind{NpcKind::ChaosMachine{}};
  if (const std::uint8_t harmony = ovrid_client::data::harmony_npc_of_class(npc_class);
      harmony != ovrid_client::data::no_harmony_npc) {
    return NpcKind{NpcKind::Harmony{static_cast<HarmonyKind>(harmony)}};
  }
  if (std::ranges::find(shop_classes, npc_class) != shop_classes.end()) return NpcKind{NpcKind::Shop{}};
  return std::nullopt;
}

NpcNames npc_names(const NpcKind& kind) {
  // A kind added to NpcKinds::Value does not compile here until it has a lambda.
  return std::visit(Overloaded{
                        [](const NpcKind::Warehouse&) { return named("仓库", warehouse_class); },
                        [](const NpcKind::Shop&) { return NpcNames{"商店", "商人"}; },
                        [](const NpcKind::ChaosMachine&) { return chaos_machine_names(); },
                        [](const NpcKind::Trainer&) { return named("驯兽师", trainer_class); },
                        [](const NpcKind::Harmony& harmony) { return harmony_names(harmony.kind); },
                    },
                    kind.value);
}

std::string_view mix_name(const NpcKind* open_kind) {
  // A null open_kind is handled like a kind without harmony work.
  const std::optional<HarmonyKind> harmony = open_kind ? harmony_of(*open_kind) : std::nullopt;
  if (!harmony) return "合成";
  switch (*harmony) {
    case HarmonyKind::Refinery: return "提炼";
    case HarmonyKind::Strengthening: return "冶炼";
    case HarmonyKind::Restore: return "还原";
  }
  return "合成";
}

}  // namespace ovrid_gui::vocab
