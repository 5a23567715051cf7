// Own character, combat and skills.
#include <algorithm>

#include "decoders.hpp"

namespace ovrid_client::proto::msg::detail {
namespace {

// The last figure is four bytes at offset 19, so 23 is the shortest body that holds them all.
constexpr std::size_t RESPAWN_FIGURES_FROM = 23;
constexpr std::size_t DAMAGE_TYPE_AT = 5;
constexpr std::uint8_t LAST_DAMAGE_TYPE = 6;
// One more than offset 10, where the durability byte lies.
constexpr std::size_t PET_DURABILITY_FROM = 11;
constexpr std::size_t SKILL_RECORD = 3;
constexpr std::uint8_t FIRST_STAT_SELECTOR = 0x10;

}  // namespace

ServerMessage decode_relocated(Body body) {
  return ServerMessage::Relocated{read_u8(body, 2), read_u8(body, 3), read_u8(body, 4), read_u8(body, 5)};
}

// The first three fields are read from every body, but the figures are taken together or not at
// all: a body of 22 bytes leaves them empty.
ServerMessage decode_respawned(Body body) {
  ServerMessage::Respawned respawned{read_u8(body, 3), read_u8(body, 4), read_u8(body, 5), std::nullopt};
  if (body.size() >= RESPAWN_FIGURES_FROM) {
    respawned.figures = ServerMessage::Respawned::Figures{read_u16_le(body, 7), read_u16_le(body, 9),
                                                          read_u32_le(body, 15), read_u32_le(body, 19)};
  }
  return respawned;
}

// The four HP and MP messages are big-endian, while the figures in decode_respawned and
// decode_level_up are little-endian.
ServerMessage decode_hp_changed(Body body) { return ServerMessage::HpChanged{read_u16_be(body, 2)}; }
ServerMessage decode_max_hp_changed(Body body) { return ServerMessage::MaxHpChanged{read_u16_be(body, 2)}; }
ServerMessage decode_mp_changed(Body body) { return ServerMessage::MpChanged{read_u16_be(body, 2)}; }
ServerMessage decode_max_mp_changed(Body body) { return ServerMessage::MaxMpChanged{read_u16_be(body, 2)}; }

ServerMessage decode_damage(Body body) {
  // The type byte may be missing, which counts as type 0. Only its low four bits matter: 0x39
  // gives a raw type of 9, reported as type 6 with the raw 9 beside it.
  const std::uint8_t raw_type = body.size() > DAMAGE_TYPE_AT ? read_u8(body, DAMAGE_TYPE_AT) & 0x0F : 0;
  return ServerMessage::Damage{read_flagged_id(body, 1), read_u16_be(body, 3),
                               std::min(raw_type, LAST_DAMAGE_TYPE), raw_type};
}

ServerMessage decode_exp_gained(Body body) {
  return ServerMessage::ExpGained{read_u16_be(body, 2), read_u16_be(body, 4)};
}

ServerMessage decode_level_up(Body body) {
  return ServerMessage::LevelUp{read_u16_le(body, 2), read_u16_le(body, 4), read_u16_le(body, 6),
                                read_u16_le(body, 8)};
}

// The selection row lets only one selector per stat through.
ServerMessage decode_point_added(Body body) {
  // Selector 0x12 becomes 2 before the cast. The cast checks nothing itself, so it relies on the
  // row having turned other selectors away.
  return ServerMessage::PointAdded{static_cast<Stat>(read_u8(body, 2) - FIRST_STAT_SELECTOR), read_u16_le(body, 4)};
}

ServerMessage decode_pet_info(Body body) {
  ServerMessage::PetInfo info{read_u8(body, 2), read_u8(body, 3), read_u8(body, 4), std::nullopt};
  if (body.size() >= PET_DURABILITY_FROM) info.durability = read_u8(body, 10);
  return info;
}

// The selection row lets only the four orders through.
ServerMessage decode_pet_mode(Body body) {
  ServerMessage::PetMode mode{static_cast<PetOrder>(read_u8(body, 2)), std::nullopt};
  // Only this order carries a target, so a body with another order may end before byte 3 without
  // stopping the program.
  if (mode.mode == PetOrder::AttackTarget) mode.target = read_u16_be(body, 3);
  return mode;
}

ServerMessage decode_pet_attack(Body body) {
  return ServerMessage::PetAttack{read_u8(body, 2) == 1, read_u16_be(body, 3), read_u16_be(body, 5)};
}

// The count is in byte 2 and the records start at byte 4. Only the middle byte of each three-byte
// record is kept, and a count larger than the body holds is cut to the whole records present.
ServerMessage decode_skill_list(Body body) {
  return ServerMessage::SkillList{
      read_list(body, 4, read_u8(body, 2), SKILL_RECORD, [](Body r) { return read_u8(r, 1); })};
}

ServerMessage decode_skill_added(Body body) { return ServerMessage::SkillAdded{read_u8(body, 5)}; }
ServerMessage decode_skill_removed(Body body) { return ServerMessage::SkillRemoved{read_u8(body, 5)}; }

// The id is taken with all 16 bits, since no flag is split off here.
ServerMessage decode_area_skill_used(Body body) {
  return ServerMessage::AreaSkillUsed{read_u8(body, 2), read_u16_be(body, 3), read_u8(body, 5), read_u8(body, 6),
                                      read_u8(body, 7)};
}

// The two ids are read differently: the first whole, the second as 15 bits with its top bit
// reported separately. For example 0x8012 gives id 0x0012 and a set flag.
ServerMessage decode_skill_used(Body body) {
  return ServerMessage::SkillUsed{read_u8(body, 2), read_u16_be(body, 3), read_flagged_id(body, 5),
                                  read_id_flag(body, 5)};
}

ServerMessage decode_skill_state(Body body) {
  return ServerMessage::SkillState{read_u16_be(body, 1), read_u8(body, 3), read_u8(body, 4)};
}

ServerMessage decode_skill_cancelled(Body body) {
  return ServerMessage::SkillCancelled{read_u8(body, 1), read_u16_be(body, 2)};
}

ServerMessage decode_percentage(Body body) { return ServerMessage::Percentage{read_u8(body, 2)}; }

// The 16-bit value is little-endian, though the ids in the skill messages above are big-endian.
ServerMessage decode_effect_timer(Body body) {
  return ServerMessage::EffectTimer{read_u8(body, 1), read_u16_le(body, 2)};
}

}  // namespace ovrid_client::proto::msg::detail
