// Runs of client events through the applier, as many frames would bring them: whatever comes in
// whatever order, nothing crashes and no list the world view draws grows past its bound. Between
// frames the sound queues are taken and the effects expire, as the frame update and the world
// tick do. Input: events of [kind byte][fields...], a byte of elapsed time before each.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "../../tests/app/events/event_state.hpp"
#include "chat/client_events.hpp"

namespace {

using namespace ovrid_gui;
using ovrid_client::client::ClientEvent;
using E = ClientEvent;
using ovrid_client::ObjectId;

// Ends long inputs; with a frame end after every 16 events, a run has at most 32 of them.
constexpr std::size_t MAX_EVENTS = 512;

// Hands out the input front to back. Reading past the end gives 0 instead of failing, so an event
// begun on the last byte is still completed, with zeros in its remaining fields.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
  [[nodiscard]] bool empty() const { return data_.empty(); }
  std::uint8_t u8() {
    if (data_.empty()) return 0;
    const std::uint8_t value = data_[0];
    data_ = data_.subspan(1);
    return value;
  }
  std::uint16_t u16() { return static_cast<std::uint16_t>(u8() << 8 | u8()); }
  // Ids of a small range, so events meet the entities of the world.
  ObjectId id() { return static_cast<ObjectId>(u8() % 40); }
  // Gives 0 to 11 bytes of any value, so a text may be empty, hold zero bytes or be invalid UTF-8.
  std::string text() {
    std::string out;
    for (std::uint8_t length = u8() % 12; length > 0; --length) out.push_back(static_cast<char>(u8()));
    return out;
  }
  // Group and level stay within 0 to 15, while the index takes the whole byte; the other fields
  // keep their defaults.
  ovrid_client::proto::msg::ItemRecord item() {
    ovrid_client::proto::msg::ItemRecord record;
    record.group = u8() % 16;
    record.index = u8();
    record.level = u8() % 16;
    return record;
  }

 private:
  std::span<const std::uint8_t> data_;
};

// Draws from the same reader as the events, so a run repeats exactly for the same input. Each
// number drawn while an event is applied also shifts the bytes from which the next event is built.
class FirstRandom : public sound::RandomSource {
 public:
  explicit FirstRandom(Bytes& bytes) : bytes_(bytes) {}
  // The caller must not pass 0 for n; once the input is used up the result is 0.
  std::uint32_t below(std::uint32_t n) override { return bytes_.u8() % n; }

 private:
  Bytes& bytes_;
};

// The modulo lets any first byte choose a kind. Braced initializers are evaluated left to right,
// so the bytes go to the fields in the order written.
ClientEvent next_event(Bytes& in) {
  using ovrid_client::client::DisconnectReason;
  switch (in.u8() % ClientEvent::kind_count) {
    case 0: {
      ovrid_client::client::OwnCharacter character;
      character.name = in.text();
      character.map = in.u8();
      return E::EnteredWorld{character};
    }
    case 1: return E::MapChanged{ovrid_client::region::TilePos{in.u8(), in.u8(), in.u8()}, in.u8(), in.u8()};
    // The reason may be a value that no enumerator names.
    case 2: return E::Disconnected{in.text(), static_cast<DisconnectReason>(in.u8())};
    case 3: return E::Notice{in.text()};
    case 4: return E::TimedNotice{in.text()};
    case 5: return E::Banner{in.text(), {in.u8(), in.u8(), in.u8()}, in.u8()};
    case 6: return E::Chat{in.text(), in.text()};
    case 7: return E::Whisper{in.text(), in.text()};
    case 8: return E::ObjectDamaged{in.id(), in.u16(), in.u8(), in.u8()};
    case 9: return E::SelfDamaged{in.u8() % 2 == 0, in.id(), in.u16(), in.u8(), in.u8()};
    case 10: return E::ExpGained{in.id(), in.u16()};
    case 11: return E::LevelUp{in.u16(), in.u16()};
    case 12: return E::Died{};
    case 13: {
      // The target starts out absent; a further byte decides, an even one naming a target and an
      // odd one leaving it empty.
      E::MonsterAttack attack{in.id(), in.u16(), in.u8(), std::nullopt};
      if (in.u8() % 2 == 0) attack.target = in.id();
      return attack;
    }
    case 14: return E::PlayerAttack{in.id()};
    case 15: return E::DirectedAttack{in.id(), in.u8()};
    case 16: {
      E::SkillCast cast{in.id(), in.u8(), ObjectId{0}};
      if (in.u8() % 2 == 0) {
        cast.target = in.id();
      } else {
        cast.target = E::TileTarget{in.u8(), in.u8(), in.u8()};
      }
      return cast;
    }
    case 17: return E::SkillCharge{in.id(), in.u8()};
    case 18: return E::SkillHit{in.id(), in.id(), in.u8()};
    case 19: return E::PetAttack{in.id(), in.id(), in.u8()};
    case 20: return E::SkillOnSelf{in.id(), in.u8()};
    case 21: return E::EffectEndedOnSelf{in.u8()};
    case 22: return E::EffectEnded{in.id(), in.u8()};
    case 23: return E::MonsterDied{in.id(), in.u16()};
    case 24: return E::SummonAppeared{in.id()};
    case 25: {
      E::PlayersSeen seen;
      // Up to 7 ids, in which the same id may occur more than once.
      for (std::uint8_t n = in.u8() % 8; n > 0; --n) seen.ids.push_back(in.id());
      return seen;
    }
    case 26: return E::PlayerDied{in.text(), in.id()};
    case 27: return E::ItemDropped{in.item(), in.u16(), in.u8(), in.u8(), in.u8()};
    case 28:
      if (in.u8() % 2 == 0) return E::ItemObtained{ovrid_client::proto::msg::Money{in.u16()}};
      return E::ItemObtained{in.item()};
    case 29: return E::NpcTalk{static_cast<std::uint16_t>(in.u8() % 64)};
    case 30: return E::EventStarted{};
    case 31: return E::GateOpened{};
    case 32: return E::EventEnded{};
    case 33: {
      E::EventScoreRecord score;
      score.name = in.text();
      score.points = in.u16();
      return E::OwnEventScore{score};
    }
    case 34: return E::TerrainChanged{};
    case 35: return E::EventTimer{in.u8(), in.u8()};
    case 36: return E::SquareState{in.u8()};
    case 37: {
      E::EventRankingRecord ranking;
      ranking.result = in.u8();
      return E::EventResult{ranking};
    }
    case 38: return E::TradeAsked{in.text()};
    case 39: return E::TradeOpened{in.text()};
    case 40: return E::TradeClosed{in.text(), in.u8()};
    case 41: return E::GuildJoinAsked{in.text()};
    case 42: return E::GuildJoinResult{in.text(), in.u8(), in.u8()};
    case 43: return E::PartyInvited{in.text()};
    case 44: return E::FriendAsked{in.text()};
    case 45: return E::FriendAddResult{in.text(), in.u8(), in.u8()};
    case 46: return E::FriendDeleteResult{in.text(), in.u8()};
    case 47: return E::FriendStatus{in.text(), in.u8()};
    case 48: return E::LetterReceived{in.text(), in.text()};
    default: return E::Stopped{};
  }
}

// The limits are joined into one condition, so any list over its cap aborts, which the fuzzer
// reports as a crash.
void check_bounds(const effects::WorldEffects& effects, const feedback::MessageLog& log, std::size_t partners) {
  const bool within = effects.casts.running().size() <= casts::Casts::RUNNING_CAP &&
                      effects.tile_marks.marks().size() <= casts::TileMarks::CAP &&
                      effects.overlays.damage_numbers.size() <= effects::Overlays::DAMAGE_CAP &&
                      effects.overlays.speech_lines.size() <= effects::Overlays::SPEAKER_CAP &&
                      effects.overlays.notices.size() <= effects::Overlays::NOTICE_CAP &&
                      effects.overlays.banners.size() <= effects::Overlays::BANNER_CAP &&
                      log.size() <= feedback::MessageLog::CAPACITY && partners <= chat::WHISPER_PARTNER_CAP &&
                      effects.own_buffs.size() <= 256;
  if (!within) std::abort();
}

}  // namespace

// The world is read before the first event: 1 class byte, 10 monsters of 4 bytes, 8 players of 4,
// 2 for the own point and 28 motions of 2, together 131 bytes. Shorter inputs fill the rest with
// zeros and run no event.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in{{data, size}};
  FirstRandom random{in};

  ovrid_client::client::ClientState snapshot;
  ovrid_client::client::OwnCharacter own;
  own.name = "勇士";
  own.id = 1;
  own.class_byte = in.u8();
  snapshot.own_character = own;
  // Ids 2 to 11 are monsters: 4 is an NPC, and 3, 6 and 9 are summons whose owner has the own
  // character's name.
  for (ObjectId id = 2; id < 12; ++id) {
    ovrid_client::world::Monster monster;
    if (id % 3 == 0) monster.owner = "勇士";
    monster.id = id;
    monster.monster_class = in.u16();
    monster.is_npc = id == 4;
    monster.from_summons = id % 3 == 0;
    monster.x = in.u8();
    monster.y = in.u8();
    snapshot.monsters.push_back(monster);
  }
  // Ids 12 to 19 are players. Bytes::id gives 0 to 39, so events also name ids that have no entity
  // in the snapshot.
  for (ObjectId id = 12; id < 20; ++id) {
    ovrid_client::world::Player player;
    player.id = id;
    player.weapons = {ovrid_client::proto::msg::ItemCode{static_cast<std::uint8_t>(in.u8() % 8), in.u8()},
                      ovrid_client::proto::msg::ItemCode{static_cast<std::uint8_t>(in.u8() % 8), in.u8()}};
    snapshot.players.push_back(player);
  }

  app::testing::EventState owner;
  effects::WorldEffects& effects = owner.effects;
  effects.own_point = casts::TilePoint{static_cast<float>(in.u8()), static_cast<float>(in.u8())};
  // Ids 20 to 29 get a motion but no entity, so the two lookups can disagree. Halving the byte
  // gives positions from 0 to 127.5 in half steps.
  for (ObjectId id = 2; id < 30; ++id) {
    effects.motions[id] = {.point = {static_cast<float>(in.u8()) / 2.0f, static_cast<float>(in.u8()) / 2.0f},
                           .direction = {}};
  }

  // Two friend requests and a talk are already waiting when the first event comes; the talk is
  // with monster 4, the NPC.
  owner.pending_friend_add = "a";
  owner.pending_friend_delete = "b";
  owner.npc_talk = ObjectId{4};
  // Covers all three answers by class: 9 gives no answer, 7 gives true and 8 gives false.
  const vocab::MonsterLookShoots looks = [](std::uint16_t monster_class) -> std::optional<bool> {
    if (monster_class % 3 == 0) return std::nullopt;
    return monster_class % 3 == 1;
  };

  vocab::Instant now{};
  for (std::size_t count = 0; count < MAX_EVENTS && !in.empty(); ++count) {
    // Time moves on by 0 to 2040 ms and never goes back, so several events can share one instant.
    now += std::chrono::milliseconds{in.u8() * 8};
    const ClientEvent event = next_event(in);
    // The loop does not update the snapshot, so a monster reported dead is still found in it by
    // later events.
    app::apply_event(owner.gui, event, vocab::EventContext{snapshot, nullptr, now, random, looks});
    // Checked after each event and not just at a frame end, so the caps must hold without help
    // from the expiry below.
    check_bounds(effects, owner.log, owner.whisper_partners.size());
    // True after the 16th event, the 32nd and so on. The sound queues have no cap in check_bounds;
    // they are emptied here.
    if (count % 16 == 15) {  // a frame ends
      owner.sounds.clear();
      owner.stops.clear();
      effects.casts.expire(now);
      effects.blows.expire(now);
      effects.merle_strikes.expire(now);
    }
  }
  return 0;
}
