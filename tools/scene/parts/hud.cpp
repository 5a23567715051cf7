// The HUD bar over the top bar's strip, the open chat line with a Chinese line and a whisper
// target, and the Q, W and E bar with potions (one slot empty).
//
//   "hud": {"merle": true}   a merle keeper with the merle, so the stance selector shows
//   "hud": {"notice": true}  an update ready to apply: its notice at the bar's end, or below the
//                            bar when the row leaves it no room

#include <memory>

#include "../scene_file.hpp"
#include "world/chat_line/chat_input.hpp"
#include "client_harness.hpp"
#include "footsteps/grids.hpp"
#include "qwe/quick_bar.hpp"
#include "update/ui/update_prompts.hpp"
#include "update/ui/update_ui.hpp"
#include "update/release/version.hpp"
#include "world/show/hud_steps.hpp"

namespace ovrid_gui::scene {
namespace {

struct HudScene {
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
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

std::shared_ptr<HudScene> make_scene(bool merle, bool notice) {
  auto scene = std::make_shared<HudScene>();
  if (notice) scene->gui.update.phase = {update::UpdatePhase::Ready, 100, {0, 3, 0}};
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
  const paint::Rect bar{0, 0, frame.screen.right, 28};
  const paint::Rect view{0, bar.bottom, frame.screen.right, frame.screen.bottom - 34};
  painter.fill_rect(bar, paint::argb(0xFF181620));
  const update::BuildVersion running{0, 2, 3};
  const std::function<std::optional<vocab::UserAction>()> notice = [&] {
    return update::show_update_notice(scene.gui.update, running);
  };
  (void)world::show::show_top_bar(
      bar, view,
      {scene.snapshot, ovrid_client::client::LatencyMark::Reading{1, 95, {}}, {true, false, true, true}, {}}, scene.gui,
      {notice, update::notice_width(scene.gui.update.phase, running)});
  input::FrameInput keys;
  (void)world::chat_line::show_chat_input({0, frame.screen.bottom - 30, frame.screen.right, frame.screen.bottom}, scene.gui, keys);
  const paint::Rect above_chat{0, 0, frame.screen.right, frame.screen.bottom - 34};
  const auto slots = qwe::slot_rects(above_chat);
  qwe::paint_bar(painter, slots, qwe::resolve_all(scene.gui.hud.qwe_slots, scene.snapshot.inventory),
                 ovrid_client::data::ItemAttrs{});
}

std::expected<Painting, SceneFault> read_hud(const json::Value& value, const std::string& where, SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"merle", "notice"}, where); !known) return std::unexpected(known.error());
  const auto merle = flag_or(value, "merle", false, where);
  if (!merle) return std::unexpected(merle.error());
  const auto notice = flag_or(value, "notice", false, where);
  if (!notice) return std::unexpected(notice.error());
  auto scene = make_scene(*merle, *notice);
  return [scene](paint::Painter& painter, SceneFrame& frame) { paint_hud(*scene, painter, frame); };
}

const PartRegistration registration{{"hud", 800, &read_hud}};

}  // namespace
}  // namespace ovrid_gui::scene
