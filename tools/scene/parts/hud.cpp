// The HUD bar over a map-coloured strip, the open chat line with a Chinese line and a whisper
// target, and the Q, W and E bar with potions (one slot empty).
//
//   "hud": {"merle": true}   a merle keeper with the merle, so the stance selector shows

#include <memory>

#include "../scene_file.hpp"
#include "chat/line/chat_input.hpp"
#include "client_harness.hpp"
#include "footsteps/grids.hpp"
#include "qwe/quick_bar.hpp"
#include "world/hud/hud_bar.hpp"

namespace ovrid_gui::scene {
namespace {

struct HudScene {
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  app::GuiState gui{*side.client, footsteps::grids(), "Aria", config::Char{}};
  ovrid_client::client::ClientState snapshot;
};

ovrid_client::proto::msg::ItemRecord potion(std::uint8_t slot, std::uint8_t index, std::uint8_t count) {
  ovrid_client::proto::msg::ItemRecord item;
  item.slot = slot;
  item.group = 14;
  item.index = index;
  item.durability = count;
  return item;
}

std::shared_ptr<HudScene> make_scene(bool merle) {
  auto scene = std::make_shared<HudScene>();
  auto& own = scene->snapshot.own_character.emplace();
  own.name = "剑士Aria";
  own.level = 152;
  own.map = 0;
  own.x = 130;
  own.y = 125;
  own.hp = 820;
  own.max_hp = 1000;
  own.mp = 95;
  own.max_mp = 300;
  own.class_byte = merle ? 0x80 : 0x40;
  own.learned_skills = {24, 26};
  scene->snapshot.inventory[20] = potion(20, 3, 12);
  scene->snapshot.inventory[21] = potion(21, 6, 1);
  if (merle) {
    ovrid_client::proto::msg::ItemRecord bird;
    bird.slot = 1;
    bird.group = 13;
    bird.index = 5;
    scene->snapshot.inventory[1] = bird;
    scene->snapshot.pet_info[{0, 1}] = {bird, 12};
    scene->snapshot.pet_mode.mode = ovrid_client::proto::msg::PetOrder::AttackWithOwner;
  }
  auto& chat = scene->gui.hud.chat_line;
  chat.focus_requested = true;  // opens the line as the whisper menu does
  chat.text = "大家好，组队打怪吗？";
  chat.whisper_target = "法师Bea";
  return scene;
}

void paint_hud(HudScene& scene, paint::Painter& painter, const SceneFrame& frame) {
  painter.fill_rect({0, 0, frame.screen.right, 36}, paint::argb(0xFF2A2C30));
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({frame.screen.right, 36});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {8, 6});  // the scene's own window has none
  ImGui::Begin("hud-bar", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
  ImGui::PopStyleVar();
  std::optional<app::UserAction> action;
  world::hud::hud_bar({scene.snapshot, ovrid_client::client::LatencyMark::Reading{1, 95, {}}, {true, false, true, true}, {}},
                      scene.gui, action);
  ImGui::End();
  input::FrameInput keys;
  (void)chat::show_chat_input({0, frame.screen.bottom - 30, frame.screen.right, frame.screen.bottom}, scene.gui, keys);
  const paint::Rect above_chat{0, 0, frame.screen.right, frame.screen.bottom - 34};
  const auto slots = qwe::slot_rects(above_chat);
  qwe::paint_bar(painter, slots, qwe::resolve_all(scene.gui.hud.qwe_slots, scene.snapshot.inventory),
                 ovrid_client::data::ItemAttrs{});
}

std::expected<Painting, SceneFault> read_hud(const json::Value& value, const std::string& where, SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"merle"}, where); !known) return std::unexpected(known.error());
  bool merle = false;
  if (const json::Value* flag = value.find("merle"); flag != nullptr && flag->flag() != nullptr) merle = *flag->flag();
  auto scene = make_scene(merle);
  return [scene](paint::Painter& painter, SceneFrame& frame) { paint_hud(*scene, painter, frame); };
}

const PartRegistration registration{{"hud", 800, &read_hud}};

}  // namespace
}  // namespace ovrid_gui::scene
