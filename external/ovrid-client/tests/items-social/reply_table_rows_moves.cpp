// Reply cases of attacks, walking, gates and teleports: answered by damage and skill reports, by
// the server placing us, or by our own death.

#include "reply_table.hpp"

namespace ovrid_client::test::reply_table {
namespace {

using namespace script::reply;
using proto::FrameKind;

constexpr std::uint8_t MONSTER_X = HOME_X + 2;
constexpr std::uint8_t OWN_HIGH = OWN_ID >> 8;
constexpr std::uint8_t OWN_LOW = OWN_ID & 0xFF;

ServerFrame placed_elsewhere() { return relocated(1, 0, HOME_X + 10, HOME_Y + 10); }

ReplyCase plain_attack() {
  return {.command = "Attack",
          .setup = {monsters_in_view({{MONSTER_ID, MONSTER_CLASS, MONSTER_X, HOME_Y}})},
          .call = [](client::Client& c) { return outcome_of(c.attack_object(MONSTER_ID)); },
          .requests = {starting_with("attack", FrameKind::C1, {0xD9, MONSTER_ID >> 8, MONSTER_ID & 0xFF, 0x78})},
          .answers = {{"Damage", {damage(MONSTER_ID, 321)}, "ok: 321"},
                      {"OwnDeath", {object_died(OWN_ID)}, "error: dead"},
                      {"Placement", {placed_elsewhere()}, "error: target not in view"}},
          .silent = "error: no reply to the swing"};
}

// Without the self cast before it, a skill-40 swing sends that cast (3A) first.
ReplyCase skill_40_attack() {
  return {.command = "AttackWithSkill40",
          .setup = {skill_list({40})},
          .call = [](client::Client& c) { return outcome_of(c.cast_area_skill(40)); },
          .requests = {exact("self cast", FrameKind::C3, {0x00, 0x19, 0x3A, OWN_HIGH, OWN_LOW}),
                       exact("skill 40", FrameKind::C3, {0x00, 0x19, 0x28, OWN_HIGH, OWN_LOW})},
          .answers = {{"SkillUsed", {skill_used(40, OWN_ID, OWN_ID)}, "ok"}}};
}

ReplyCase area_skill_attack() {
  return {.command = "AttackWithAreaSkill",
          .setup = {skill_list({9})},
          .call = [](client::Client& c) { return outcome_of(c.cast_area_skill(9)); },
          .requests = {starting_with("area skill", FrameKind::C3, {0x00, 0x1E, 0x09, HOME_X, HOME_Y})},
          .answers = {{"AreaSkillUsed", {area_skill_used(9, OWN_ID, HOME_X, HOME_Y, 0)}, "ok"}}};
}

// Eight steps east: the first packet of four is on its way when the answer comes.
ReplyCase walk() {
  return {.command = "Walk",
          .call = [](client::Client& c) { return outcome_of(c.walk(std::vector<region::Direction>(8, 3))); },
          .requests = {exact("walk", FrameKind::C1, {0xD7, HOME_X, HOME_Y, 0x34, 0x33, 0x33})},
          .answers = {{"OwnDeath", {object_died(OWN_ID)}, "error: dead"},
                      {"Placement", {placed_elsewhere()}, "error: interrupted: relocated"}}};
}

// A relocation after a teleport (move number 0) does not answer the gate move.
ReplyCase move_gate() {
  return {.command = "MoveGate",
          .call = [](client::Client& c) { return outcome_of(c.move_gate(2)); },
          .requests = {exact("gate move", FrameKind::C3, {0x00, 0x1C, 0x02, 0x00, 0x00})},
          .answers = {{"Moved", {relocated(1, 3, 175, 110)}, "ok: map 3 (175,110)"},
                      {"TeleportRelocation", {relocated(0, 0, HOME_X + 3, HOME_Y)}, "error: the server did not move us"}},
          .silent = "error: the server did not move us"};
}

ReplyCase teleport() {
  return {.command = "Teleport",
          .setup = {skill_list({6})},
          .call = [](client::Client& c) { return outcome_of(c.teleport(HOME_X + 3, HOME_Y)); },
          .requests = {exact("teleport", FrameKind::C3, {0x00, 0x1C, 0x00, HOME_X + 3, HOME_Y})},
          .answers = {{"Landed", {relocated(0, 0, HOME_X + 3, HOME_Y)}, "ok: map 0 (133,130)"},
                      {"GateRelocation", {relocated(1, 0, HOME_X + 3, HOME_Y)}, "error: the server did not land us"}},
          .silent = "error: the server did not land us"};
}

}  // namespace

std::vector<ReplyCase> movement_cases() {
  return {plain_attack(), skill_40_attack(), area_skill_attack(), walk(), move_gate(), teleport()};
}

}  // namespace ovrid_client::test::reply_table
