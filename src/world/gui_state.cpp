#include "world/gui_state.hpp"

#include <algorithm>

#include "vocab/overloaded.hpp"
#include "world/close_npc_reply.hpp"

namespace ovrid_gui::world {

using vocab::Overloaded;

namespace {

namespace client = ovrid_client::client;

bool holds_items(const std::optional<ovrid_client::world::ItemList>& box) { return box && !box->empty(); }

}  // namespace

GuiState::GuiState(const client::Client& client, const footsteps::Grids& footstep_grids, std::string character_name,
                   config::Char table)
    : GuiState(client.subscribe_events(), footstep_grids, std::move(character_name), table) {}

GuiState::GuiState(client::EventReceiver events, const footsteps::Grids& footstep_grids, std::string character_name,
                   config::Char table)
    : character{std::move(character_name), table},
      settings(table),
      link{std::move(events), &footstep_grids} {
  view.names_shown = table.names.value_or(true);
  view.minimap_shown = table.minimap.value_or(false);
  hud.skills.pending_skill = table.skill;
  hud.skills.pending_buff = table.buff;
}

JewelUse JewelUse::of(std::string item_name, const ovrid_client::proto::msg::ItemRecord& item) {
  return {std::move(item_name), item.level, static_cast<std::uint8_t>(item.raw[1] & 0x03), item.raw[3]};
}

void GuiState::enqueue_sound(std::string_view name) { audio.sounds.push_back({std::string(name), 1.0f}); }

void GuiState::queue_sound(std::string_view name) {
  std::erase_if(audio.sounds, [&](const sound::QueuedSound& sound) { return sound.name == name; });
  audio.sounds_to_stop.emplace_back(name);
}

void GuiState::close_npc_window() {
  if (!npc_window) return;
  requests.close_request = npc_kind_of_window(npc_window->window);
  npc_window.reset();
}

void GuiState::cancel_selection() {
  close_npc_window();
  panels.character_open = false;
  panels.party_open = false;
  panels.guild_open = false;
  panels.friends_open = false;
}

MovePermission GuiState::move_permission(const ClientState& snapshot) const {
  const bool box_move = requests.move_in_flight && (requests.move_in_flight->held.source == hand::ContainerKind::MixBox ||
                                                    requests.move_in_flight->held.source == hand::ContainerKind::TrainerBox);
  if (requests.mix_in_flight || box_move || holds_items(snapshot.chaos_box) || holds_items(snapshot.trainer_box)) {
    return MovePermission::Blocked;
  }
  return snapshot.trade ? MovePermission::TradeOpen : MovePermission::Free;
}

std::optional<action::PickUp> GuiState::walk_or_refuse(const ovrid_client::world::GroundItem& item,
                                                       ovrid_client::region::TilePos own_tile,
                                                       const ClientState& snapshot) {
  const auto distance = ovrid_client::region::tile_distance(own_tile, {item.map, item.x, item.y});
  const bool walk_needed = !distance || *distance >= 2;
  if (walk_needed) {
    switch (move_permission(snapshot)) {
      case MovePermission::Blocked:
        push_log("框里有物品，不能走动：请先取出物品", LOG_RED);
        return std::nullopt;
      case MovePermission::TradeOpen:
        push_log("正在交易，不能走动", LOG_RED);
        return std::nullopt;
      case MovePermission::Free: break;
    }
  }
  view.walk_marker.shown = false;
  return action::PickUp{item.id};
}

bool GuiState::release_hand() {
  if (!hands.hand) return false;
  hands.hand.reset();
  enqueue_sound("pGetItem.wav");
  return true;
}

OpenNpcWindows GuiState::open_npc_windows() const {
  OpenNpcWindows open;
  if (!npc_window) return open;
  std::visit(Overloaded{
                 [&](const NpcWindow::Warehouse&) { open.warehouse = true; },
                 [&](const NpcWindow::Shop&) { open.shop = true; },
                 [&](const NpcWindow::ChaosMachine&) { open.mix_box = true; },
                 [&](const NpcWindow::Trainer&) { open.trainer = true; },
                 [&](const NpcWindow::Harmony& harmony) {
                   open.mix_box = true;
                   open.harmony = static_cast<HarmonyKind>(harmony.answer.kind);
                   open.answer = harmony.answer.data;
                 },
             },
             npc_window->window.v);
  return open;
}

void on(GuiState& gui, const outcome::CloseNpcWindow& done) {
  gui.requests.close_in_flight = false;
  if (done.left_in_box == 0) return;
  gui.push_log_string("背包放不下框里的 " + std::to_string(done.left_in_box) + " 件物品，服务器已放回背包，重新登录后可见",
                  LOG_RED);
}

}  // namespace ovrid_gui::world
