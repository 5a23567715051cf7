/*
 * Turns the own character's events into gold or red log lines, queued sounds and effects on the
 * stay. Entering the world and losing the connection both clear the buffs, through one shared
 * helper. Handlers that need the character look it up in the context's snapshot and skip its
 * effects when it is absent, while the event's own log line still goes out.
 */
#include "world/client_events.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "items/item_name.hpp"
#include "items/weapons.hpp"
#include "panels/map_names.hpp"
#include "sound/item_sounds.hpp"

namespace ovrid_gui::world {
namespace {

using ovrid_client::proto::msg::ItemRecord;

constexpr std::string_view HELLFIRE_LOOP = "eHellFire2_1.wav";

// The position is the reason code, so reordering or inserting a text changes what the codes after
// it say.
constexpr std::array<std::string_view, 12> DISCONNECT_TEXTS{
    "无法连接服务器", "连接中断 客户端/服务器不匹配", "账号已在线", "服务器已满",
    "账号在别处登录", "已被 GM 踢出", "密码错误", "账号不存在",
    "账号已被封停", "客户端版本与服务器不符", "进入游戏多次超时", "连接中断",
};
constexpr std::uint8_t CONNECTION_LOST = 11;

// The line of a disconnection by its reason code; an unknown code reads as a lost connection.
std::string_view disconnect_text(std::uint8_t code) {
  // With twelve texts, code 11 is the last valid index; code 12 or 200 falls back to 11 instead of
  // reading past the array.
  return DISCONNECT_TEXTS[code < DISCONNECT_TEXTS.size() ? code : CONNECTION_LOST];
}

void clear_buffs(effects::WorldEffects& effects) {
  effects.own_buffs.clear();
  effects.summon_buffs.clear();
}

}  // namespace

void on(GuiState& gui, const ClientEvent::EnteredWorld& event) {
  clear_buffs(gui.effects);
  gui.social.letters_requested = false;
  gui.stay.skip_welcome = false;
  gui.effects.fades.clear();
  gui.log.push_string(event.character.name + " 进入了" + panels::map_name(event.character.map), feedback::LOG_GOLD);
}

void on(GuiState& gui, const ClientEvent::MapChanged& event, const EventContext& context) {
  if (const auto& character = context.snapshot.own_character) {
    if (casts::start_fade_in(gui.effects.fades, character->id, context.now)) {
      gui.effects.casts.push_arrival(character->id, context.now);
    }
  }
  // This test stands before the exchange, so a change with flag 0 leaves a pending skip in place
  // for the next flagged one.
  if (event.flag == 0) return;
  // Reads and clears the switch in one step, so one request silences one welcome.
  if (std::exchange(gui.stay.skip_welcome, false)) return;
  gui.log.push_string("欢迎来到 " + panels::map_name(event.position.map()), feedback::LOG_GOLD);
}

void on(effects::WorldEffects& effects, MessageLog& log, const ClientEvent::Disconnected& event) {
  clear_buffs(effects);
  log.push(disconnect_text(static_cast<std::uint8_t>(event.kind)), feedback::LOG_RED);
}

void on(effects::WorldEffects& effects, MessageLog& log, SoundQueues& sounds, const ClientEvent::Died&,
        const EventContext& context) {
  log.push("你死了", feedback::LOG_RED);
  if (const auto& character = context.snapshot.own_character) {
    effects.casts.end_charge(character->id);
    sound::cancel_sound(sounds, HELLFIRE_LOOP);
    // The top three bits pick the cry: bytes 128 to 159 give 4, 64 to 95 give 2, and the rest
    // share the default.
    switch (character->class_byte >> 5) {
      case 4: sound::enqueue_sound(sounds, "pDarkDeath.wav"); break;
      case 2: sound::enqueue_sound(sounds, "pFemaleScream2.wav"); break;
      default: sound::enqueue_sound(sounds, "pMaleDie.wav"); break;
    }
  }
  // Stands apart from the class switch, so the horse's cry is queued in addition to the
  // character's.
  if (items::rides_tholax_horn(context.snapshot)) sound::enqueue_sound(sounds, "pWdeath.wav");
}

void on(effects::WorldEffects& effects, MessageLog& log, SoundQueues& sounds, const ClientEvent::LevelUp& event,
        const EventContext& context) {
  log.push_string("升级了！等级 " + std::to_string(event.level), feedback::LOG_GOLD);
  sound::enqueue_sound(sounds, "pLevelUp.wav");
  if (const auto& character = context.snapshot.own_character) {
    effects.casts.push_level_up(character->id, context.now);
  }
}

void on(MessageLog& log, const ClientEvent::ExpGained& event) {
  log.push_string("获得经验 " + std::to_string(event.amount), feedback::LOG_GOLD);
}

void on(MessageLog& log, const ClientEvent::Notice& event) { log.push(event.text, feedback::LOG_GOLD); }

void on(MessageLog& log, SoundQueues& sounds, const ClientEvent::ItemObtained& event, const EventContext& context) {
  const auto* item = std::get_if<ItemRecord>(&event.result);
  // A result holding another alternative has no record to name, so it gets the fixed sound and no
  // log line.
  if (!item) {
    sound::enqueue_sound(sounds, "pGetItem.wav");
    return;
  }
  sound::enqueue_sound(sounds, sound::pick_up_sound(item->code()));
  log.push_string("获得 " + items::item_label(*item, context.item_attrs), feedback::LOG_GOLD);
}

}  // namespace ovrid_gui::world
