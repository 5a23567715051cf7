/*
 * Turns failed strikes, skills and pet commands into red log lines; successes write nothing.
 * Strikes and skills share one error type but have separate tables, because the same kind can need
 * another text or none at all.
 */
#include "combat/replies.hpp"

#include "feedback/reply_line.hpp"

namespace ovrid_gui::combat {

namespace {

namespace client = ovrid_client::client;
using feedback::Line;

// Leaving out a default case lets the compiler warn when a new kind has no text chosen here.
Line attack_error_line(const client::AttackError& error) {
  switch (error.kind()) {
    case client::AttackError::Dead: return "已经死了，不能施放技能";
    case client::AttackError::TargetOutOfReach: return "那里不在施法范围内";
    case client::AttackError::NotEnoughMp: return "魔法值不够";
    // These kinds give no text, so the strike ends without a message.
    case client::AttackError::NotInWorld:
    case client::AttackError::ClientStopped:
    case client::AttackError::Superseded: return std::nullopt;
    // Five kinds share one general line; the skill table names two of them, an unseen target and
    // an unknown skill, separately.
    case client::AttackError::Walking:
    case client::AttackError::TargetNotInView:
    case client::AttackError::TargetIsNpc:
    case client::AttackError::NoSuchSkill:
    case client::AttackError::NoReplyToSwing: return "技能没有施放";
  }
  return std::nullopt;
}

Line skill_error_line(const client::AttackError& error) {
  switch (error.kind()) {
    case client::AttackError::Dead: return "已经死了，不能施放技能";
    case client::AttackError::TargetNotInView: return "目标不在视野内";
    case client::AttackError::TargetOutOfReach: return "目标不在施法范围内";
    case client::AttackError::NoSuchSkill: return "没有这个辅助技能";
    case client::AttackError::NotEnoughMp: return "魔法值不够";
    case client::AttackError::Walking:
    case client::AttackError::TargetIsNpc:
    case client::AttackError::NoReplyToSwing:
    // A superseded skill is reported here, although a superseded strike is silent.
    case client::AttackError::Superseded: return "技能没有施放";
    case client::AttackError::NotInWorld:
    case client::AttackError::ClientStopped: return std::nullopt;
  }
  // Reached only if the kind matches none of the cases above.
  return std::nullopt;
}

}  // namespace

void on(feedback::MessageLog& log, const vocab::outcome::Attack& done) {
  if (!done.result) feedback::log_red(log, attack_error_line(done.result.error()));
}

void on(feedback::MessageLog& log, const vocab::outcome::Skill& done) {
  if (!done.result) feedback::log_red(log, skill_error_line(done.result.error()));
}

void on(feedback::MessageLog& log, const vocab::outcome::PetCommand& done) {
  if (done.result) return;
  const client::PetError& error = done.result.error();
  // Just these two pet errors are told to the player; another kind passes without a line.
  if (error == client::PetError::NoMerle) log.push("没有佩带宠物。", feedback::LOG_RED);
  if (error == client::PetError::NoMerleTarget) log.push("请选择伯劳攻击的怪物", feedback::LOG_RED);
}

}  // namespace ovrid_gui::combat
