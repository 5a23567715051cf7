/*
 * Turns client events into log lines, queued sounds, speech and visual effects.
 * apply_pending_events drains the receiver and passes each event to apply_event, which visits it
 * with an Applier; that prefers a combat_events::on handler and otherwise uses its own apply
 * overload. Results are written to the shared EventSinks, while the client snapshot is just read
 * for names, positions and the own character. Sounds are queued in the sinks, not played here.
 */
#include "app/events/event_applier.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include <spdlog/spdlog.h>

#include "app/events/event_texts.hpp"
#include "arts/look_queries.hpp"
#include "tables/castle_sounds.hpp"
#include "chat/line_rules.hpp"
#include "items/item_name.hpp"
#include "ovrid_client/data/skills.hpp"
#include "sound/character_sounds.hpp"
#include "sound/mob_sounds.hpp"
#include "panels/map_names.hpp"

namespace ovrid_gui::app {
namespace {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::world::Monster;

constexpr std::string_view STAR = "\xE2\x98\x85";  // U+2605
constexpr std::string_view HELLFIRE_LOOP = "eHellFire2_1.wav";
constexpr std::string_view BUTTON_CLICK = "iButtonClick.wav";
constexpr std::string_view CASTLE_NAME = "苍岩城堡";
constexpr ItemCode MONEY{14, 15};

using namespace std::chrono_literals;

// Folds ASCII letters only: 'B' (66) becomes 66 - 65 + 97 = 98, 'b'. Bytes of multi-byte
// characters pass unchanged and must match exactly. Names of different length are never equal.
bool same_name(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The pointer leads into the snapshot's own list, so it must not be kept beyond the snapshot. Null
// means the monster is not in view, which callers have to test.
const Monster* monster_in_view(const ClientState& snapshot, ObjectId id) {
  const auto found = std::ranges::find(snapshot.monsters, id, &Monster::id);
  return found == snapshot.monsters.end() ? nullptr : &*found;
}

// Appends the parts in argument order. Numbers must go through std::to_string first, because
// append takes text.
template <class... Parts>
std::string text_of(const Parts&... parts) {
  std::string text;
  (text.append(parts), ...);
  return text;
}

void log(EventSinks& sinks, std::string text, std::uint32_t colour) { sinks.log.push_string(std::move(text), colour); }

// Runs on entering the world and on disconnecting, so that buffs of one stay do not show in the
// next.
void clear_buffs(EventSinks& sinks) {
  sinks.effects.own_buffs.clear();
  sinks.effects.summon_buffs.clear();
}

// A gem, a jewel or any other item, by the sound of its drop and its pick-up.
std::string_view gem_or_jewel(ItemCode code, std::string_view other) {
  if (code == ItemCode{14, 41}) return "Jewel_Sound.wav";
  if (code == ItemCode{12, 15}) return "eGem.wav";
  if (code.group == 14 && (code.index == 13 || code.index == 14 || code.index == 16 || code.index == 22 ||
                           code.index == 31)) {
    return "eGem.wav";
  }
  return other;
}

// Two codes sound like gems when picked up but not when dropped: {12, 30} gives eGem.wav here,
// while its drop falls through gem_or_jewel to pDropItem.wav.
std::string_view obtained_sound(ItemCode code) {
  if (code == ItemCode{12, 30} || code == ItemCode{12, 31}) return "eGem.wav";
  return gem_or_jewel(code, "pGetItem.wav");
}

// Built afresh for each event and holding references to the caller's sinks and context, so it must
// not outlive the apply_event call that made it.
class Applier {
 public:
  Applier(EventSinks& sinks, const EventContext& context)
      : sinks_(sinks), context_(context), snapshot_(context.snapshot), now_(context.now) {}

  template <class Event>
  void operator()(const Event& event) {
    // Settled at compile time. A combat handler wins over an apply overload for the same kind, and
    // a kind that has neither does not compile.
    if constexpr (requires { combat_events::on(sinks_, event, context_); }) {
      combat_events::on(sinks_, event, context_);
    } else {
      apply(event);
    }
  }

 private:
  using E = ClientEvent;

  [[nodiscard]] const ovrid_client::client::OwnCharacter* own() const {
    return snapshot_.own_character ? &*snapshot_.own_character : nullptr;
  }
  [[nodiscard]] const view::Motion* motion(ObjectId id) const {
    return view::find_motion(sinks_.effects.motions, id);
  }

  void apply(const E::EnteredWorld& event) {
    clear_buffs(sinks_);
    // Flags from an earlier stay are cleared; a leftover skip_welcome would swallow this stay's
    // first welcome line.
    sinks_.letters_requested = false;
    sinks_.skip_welcome = false;
    sinks_.effects.fades.clear();
    log(sinks_, text_of(event.character.name, " 进入了", map_name(event.character.map)), LOG_GOLD);
  }

  void apply(const E::MapChanged& event) {
    if (const auto* character = own()) {
      // The arrival effect depends on start_fade_in's answer, as it does for other players in the
      // PlayersSeen handler: no new fade, no effect.
      if (casts::start_fade_in(sinks_.effects.fades, character->id, now_)) {
        sinks_.effects.casts.push_arrival(character->id, now_);
      }
    }
    if (event.flag == 0) return;
    // The exchange clears the flag as it reads it, so one welcome is skipped and the next is
    // logged. A change with flag 0 has returned above and leaves skip_welcome set for a later one.
    if (std::exchange(sinks_.skip_welcome, false)) return;
    log(sinks_, text_of("欢迎来到 ", map_name(event.position.map())), LOG_GOLD);
  }

  void apply(const E::Disconnected& event) {
    clear_buffs(sinks_);
    log(sinks_, std::string(disconnect_text(static_cast<std::uint8_t>(event.kind))), LOG_RED);
  }

  void apply(const E::Notice& event) { log(sinks_, event.text, LOG_GOLD); }
  void apply(const E::TimedNotice& event) { sinks_.effects.overlays.push_notice(event.text, now_); }

  void apply(const E::Banner& event) {
    sinks_.effects.overlays.push_announcement(
        {event.text, rgb(event.colour[0], event.colour[1], event.colour[2]), event.repeat});
  }

  void apply(const E::Chat& event) {
    // Party and guild lines log the remainder that classify_line returns and add no speech line;
    // normal chat uses the full text for both the log and the speech overlay.
    const auto [channel, rest] = chat::classify_line(event.text);
    switch (channel) {
      case chat::ChatChannel::Party: log(sinks_, text_of("[队伍] ", event.name, "：", rest), LOG_PARTY); break;
      case chat::ChatChannel::Guild: log(sinks_, text_of("[战盟] ", event.name, "：", rest), LOG_GUILD); break;
      case chat::ChatChannel::Normal:
        sinks_.effects.overlays.add_speech_line(event.name, event.text, now_);
        log(sinks_, text_of(event.name, "：", event.text), LOG_CHAT);
        break;
    }
  }

  void apply(const E::Whisper& event) {
    // Starred whispers are just logged: they make no sound, and their sender does not join the
    // whisper partners.
    if (event.text.size() > 2 && event.text.starts_with(STAR)) {
      log(sinks_, text_of(event.from, "：", event.text), LOG_STARRED_WHISPER);
      return;
    }
    log(sinks_, text_of("[私聊] ", event.from, "：", event.text), LOG_WHISPER_PINK);
    queue_sound_full(sinks_, "iWhisper.wav");
    auto& partners = sinks_.whisper_partners;
    // Erasing before inserting keeps each sender once, newest first: with A, B, C in the list, a
    // whisper from C gives C, A, B. Past the cap, the oldest partner drops off the end.
    std::erase(partners, event.from);
    partners.insert(partners.begin(), event.from);
    if (partners.size() > WHISPER_PARTNER_CAP) partners.resize(WHISPER_PARTNER_CAP);
  }

  void apply(const E::ExpGained& event) { log(sinks_, text_of("获得经验 ", std::to_string(event.amount)), LOG_GOLD); }

  void apply(const E::LevelUp& event) {
    log(sinks_, text_of("升级了！等级 ", std::to_string(event.level)), LOG_GOLD);
    queue_sound_full(sinks_, "pLevelUp.wav");
    if (const auto* character = own()) sinks_.effects.casts.push_level_up(character->id, now_);
  }

  void apply(const E::Died&) {
    log(sinks_, "你死了", LOG_RED);
    if (const auto* character = own()) {
      // Death cuts a charge short, so both the charge and its looping sound are ended here;
      // otherwise the loop could outlast the character.
      sinks_.effects.casts.end_charge(character->id);
      cancel_sound(sinks_, HELLFIRE_LOOP);
      // The shift drops the low five bits, so variants that differ there share a death sound: 0x80
      // and 0x90 both give 4, 0x40 gives 2, and 0x20 gives 1, which takes the default.
      switch (character->class_byte >> 5) {
        case 4: queue_sound_full(sinks_, "pDarkDeath.wav"); break;
        case 2: queue_sound_full(sinks_, "pFemaleScream2.wav"); break;
        default: queue_sound_full(sinks_, "pMaleDie.wav"); break;
      }
    }
    if (items::rides_tholax_horn(snapshot_)) queue_sound_full(sinks_, "pWdeath.wav");
  }

  void apply(const E::SkillCharge& event) { sinks_.effects.casts.set_charge(event.object, event.state, now_); }
  void apply(const E::SkillHit&) {}
  void apply(const E::SkillOnSelf& event) { buffs::add_buff(sinks_.effects.own_buffs, event.skill, now_); }
  void apply(const E::EffectEndedOnSelf& event) { buffs::remove_code(sinks_.effects.own_buffs, event.skill); }
  // Other entities' buffs end by their own length.
  void apply(const E::EffectEnded&) {}

  void apply(const E::MonsterDied& event) {
    // Without a known motion there is no point for the positioned sound or the tile mark, so both
    // are skipped. The castle sound below needs no position and plays either way.
    if (const view::Motion* seen = motion(event.object)) {
      if (const auto set = sound::mob_sounds(event.monster_class); set && set->death) {
        queue_positioned(sinks_, *set->death, seen->point);
      }
      sinks_.effects.tile_marks.put_plain(seen->point.x, seen->point.y, now_);
    }
    if (const auto object_sound = castle::tile_mark_sound(event.monster_class)) queue_sound_full(sinks_, *object_sound);
  }

  void apply(const E::SummonAppeared& event) {
    // Pushed before the lookups, so the effect appears even when the monster is not in the
    // snapshot. The sound needs the whole chain: monster, its class's summon, then that summon's
    // skill sound.
    sinks_.effects.casts.push_item_effect(event.object, now_);
    const Monster* monster = monster_in_view(snapshot_, event.object);
    if (!monster) return;
    const auto* summon = ovrid_client::data::Summon::by_monster(monster->monster_class);
    if (!summon) return;
    if (const auto name = sound::skill_sound(summon->skill)) {
      queue_positioned(sinks_, *name, {static_cast<float>(monster->x), static_cast<float>(monster->y)});
    }
  }

  void apply(const E::PlayersSeen& event) {
    for (const ObjectId id : event.ids) {
      if (casts::start_fade_in(sinks_.effects.fades, id, now_)) sinks_.effects.casts.push_arrival(id, now_);
    }
  }

  void apply(const E::PlayerDied& event) {
    if (const view::Motion* seen = motion(event.object)) {
      sinks_.effects.tile_marks.put_text(event.object, event.name, seen->point.x, seen->point.y, now_);
    }
  }

  void apply(const E::ItemDropped& event) {
    const ItemCode code = event.item.code();
    // Money is tested first, because gem_or_jewel does not list {14, 15} and would give it the
    // ordinary pDropItem.wav.
    const std::string_view name = code == MONEY ? "pDropMoney.wav" : gem_or_jewel(code, "pDropItem.wav");
    queue_positioned(sinks_, name, {static_cast<float>(event.x), static_cast<float>(event.y)});
  }

  void apply(const E::ItemObtained& event) {
    const auto* item = std::get_if<ItemRecord>(&event.result);
    // A result without an item record has nothing to name, so it gets the pick-up sound but no log
    // line.
    if (!item) {
      queue_sound_full(sinks_, "pGetItem.wav");
      return;
    }
    queue_sound_full(sinks_, obtained_sound(item->code()));
    log(sinks_, text_of("获得 ", items::item_label(*item, context_.item_attrs)), LOG_GOLD);
  }

  void apply(const E::NpcTalk& event) {
    const auto text = npc_text(event.text_number);
    if (!text) return;
    log(sinks_, std::string(*text), LOG_GOLD);
    // The log line stands by itself; the speech line also needs a remembered NPC that is still in
    // view, since the name comes from the snapshot.
    if (!sinks_.npc_talk) return;
    if (const Monster* npc = monster_in_view(snapshot_, *sinks_.npc_talk)) {
      sinks_.effects.overlays.add_speech_line(npc->name, *text, now_);
    }
  }

  void apply(const E::EventStarted&) { log(sinks_, text_of(CASTLE_NAME, " 战斗开始！"), LOG_GOLD); }
  void apply(const E::GateOpened&) { queue_sound_full(sinks_, "eDownGate.wav"); }
  void apply(const E::EventEnded&) { log(sinks_, text_of(CASTLE_NAME, " 任务结束"), LOG_GOLD); }
  void apply(const E::OwnEventScore& event) {
    sinks_.effects.events.castle_event.result = castle::result_of(event.score);
  }
  void apply(const E::TerrainChanged&) {}
  void apply(const E::EventTimer& event) { castle::on_timer(sinks_.effects.events.castle_event, event.kind, now_); }
  void apply(const E::SquareState& event) { square::on_state(sinks_.effects.events.square_event, event.state, now_); }
  void apply(const E::EventResult& event) {
    square::show_event_result(sinks_.effects.events.square_event, square::ranking_of(event.ranking), now_);
  }

  void apply(const E::TradeAsked& event) {
    log(sinks_, text_of(event.name, " 请求和你交易"), LOG_GOLD);
    queue_sound_full(sinks_, BUTTON_CLICK);
  }
  void apply(const E::TradeOpened& event) { log(sinks_, text_of("开始和 ", event.name, " 交易"), LOG_GOLD); }

  void apply(const E::TradeClosed& event) {
    if (event.outcome == ClientEvent::TRADE_COMPLETED) {
      queue_sound_full(sinks_, "pGetItem.wav");
    } else if (event.outcome == ClientEvent::TRADE_ENDED) {
      log(sinks_, text_of("和 ", event.name, " 的交易取消了"), LOG_RED);
    } else {
      // Any outcome other than completed or ended is reported as a refusal.
      log(sinks_, text_of(event.name, " 拒绝了交易"), LOG_RED);
    }
  }

  void apply(const E::GuildJoinAsked& event) {
    log(sinks_, text_of(event.name, " 申请加入你的战盟"), LOG_GOLD);
    queue_sound_full(sinks_, BUTTON_CLICK);
  }

  void apply(const E::GuildJoinResult& event) {
    if (event.kind == 0) {
      std::string line = "加入了战盟";
      const auto guild = snapshot_.guild_info.find(snapshot_.guild_number);
      // If the snapshot has no record for the guild number, the line is logged without a guild
      // name.
      if (guild != snapshot_.guild_info.end()) line += text_of("「", guild->second.name, "」");
      log(sinks_, std::move(line), LOG_GOLD);
    } else if (auto line = guild_join_refusal(event.kind, event.name)) {
      log(sinks_, std::move(line->text), LOG_RED);
    }
  }

  void apply(const E::PartyInvited& event) {
    log(sinks_, text_of(event.name, " 邀请你加入队伍"), LOG_GOLD);
    queue_sound_full(sinks_, BUTTON_CLICK);
  }
  void apply(const E::FriendAsked& event) {
    log(sinks_, text_of(event.name, " 向您提出了好友邀请"), LOG_GOLD);
    queue_sound_full(sinks_, BUTTON_CLICK);
  }

  void apply(const E::FriendAddResult& event) {
    auto& pending = sinks_.pending_friend_add;
    // Worked out before the reset, because friend_add_line needs to know whether the answer
    // belongs to the player's own request. An answer for another name leaves the pending request
    // waiting.
    const bool ours = pending && same_name(*pending, event.name);
    if (ours) pending.reset();
    if (auto line = friend_add_line(event.kind, event.name, ours)) {
      log(sinks_, std::move(line->text), line->refusal ? LOG_RED : LOG_GOLD);
    }
  }

  void apply(const E::FriendDeleteResult& event) {
    auto& pending = sinks_.pending_friend_delete;
    // Unlike an add result, a delete result that matches no pending request is ignored. A match
    // clears the request whether or not the deletion succeeded.
    if (!pending || !same_name(*pending, event.name)) return;
    pending.reset();
    if (event.deleted != 0) {
      log(sinks_, text_of("已把 ", event.name, " 从好友列表中删除"), LOG_GOLD);
    } else {
      log(sinks_, "删除失败", LOG_RED);
    }
  }

  void apply(const E::FriendStatus&) {}

  void apply(const E::LetterReceived& event) {
    log(sinks_, text_of("收到新邮件：", event.from, "「", event.title, "」"), LOG_GOLD);
    queue_sound_full(sinks_, BUTTON_CLICK);
  }

  // The frame update follows the snapshot's stopped status instead.
  void apply(const E::Stopped&) {}

  EventSinks& sinks_;
  const EventContext& context_;
  const ClientState& snapshot_;
  Instant now_;
};

}  // namespace

void apply_event(EventSinks& sinks, const ClientEvent& event, const EventContext& context) {
  std::visit(Applier{sinks, context}, event.value);
}

void apply_pending_events(ovrid_client::sync::BroadcastReceiver<ClientEvent>& receiver, EventSinks& sinks,
                          const std::function<EventContext()>& context_at) {
  using ovrid_client::sync::BroadcastErrorKind;
  std::uint64_t lost = 0;
  for (;;) {
    auto event = receiver.try_receive();
    if (event) {
      apply_event(sinks, *event, context_at());
      continue;
    }
    // Lagging is not the end: later events can still be read, so the loop goes on and sums the
    // gaps. Misses of 3 and then 2 give one log line with 5.
    if (event.error().kind != BroadcastErrorKind::Lagged) break;
    lost += event.error().missed;
  }
  if (lost != 0) spdlog::debug("{} client events were lost before the interface read them", lost);
}

void queue_positioned(EventSinks& sinks, std::string_view name, TilePoint source) {
  // With no volume for the distance between the source and the own point, nothing is queued.
  if (const auto volume = combat::positioned_volume(source, sinks.effects.own_point)) {
    sinks.sounds.push_back({std::string(name), *volume});
  }
}

void queue_sound_full(EventSinks& sinks, std::string_view name) { sinks.sounds.push_back({std::string(name), 1.0f}); }

// Works on both sides: copies still queued are removed so that they do not start, and the name is
// listed to stop one already playing. A sound queued under this name afterwards stays in the
// queue.
void cancel_sound(EventSinks& sinks, std::string_view name) {
  std::erase_if(sinks.sounds, [name](const sound::QueuedSound& queued) { return queued.name == name; });
  sinks.sounds_to_stop.emplace_back(name);
}

// A player is matched to the party by name, since the entity id leads to the player and the name
// to the member. Otherwise the entity must be a summon owned by the own character; a party
// member's summon gives false. Without an own character the answer is false even for party
// members.
bool is_party_or_named(const ClientState& snapshot, ObjectId entity) {
  if (!snapshot.own_character) return false;
  const auto player = std::ranges::find(snapshot.players, entity, &ovrid_client::world::Player::id);
  if (player != snapshot.players.end() &&
      std::ranges::any_of(snapshot.party, [&](const auto& member) { return member.name == player->name; })) {
    return true;
  }
  const Monster* monster = monster_in_view(snapshot, entity);
  return monster && monster->from_summons && monster->owner == snapshot.own_character->name;
}

// Empty means the class has no look, which callers can tell apart from false, a look that does not
// shoot.
std::optional<bool> monster_look_shoots(std::uint16_t monster_class) {
  const auto look = arts::class_look(monster_class);
  if (!look) return std::nullopt;
  return arts::look_shoots(*look);
}

std::string map_name(std::uint8_t map) { return panels::map_name(map); }

}  // namespace ovrid_gui::app
