/*
 * Announces each incoming invitation with a gold log line and a click sound. The overload for the
 * event's type joins the sender's name with its own wording, and all of them end in invited, so a
 * change there reaches every kind of invitation.
 */
#include "modals/client_events.hpp"

#include <string>

namespace ovrid_gui::modals {
namespace {

void invited(feedback::MessageLog& log, sound::SoundQueues& sounds, std::string line) {
  log.push_string(std::move(line), feedback::LOG_GOLD);
  sound::enqueue_sound(sounds, "iButtonClick.wav");
}

}  // namespace

void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::TradeAsked& event) {
  invited(log, sounds, event.name + " 请求和你交易");
}

void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::GuildJoinAsked& event) {
  invited(log, sounds, event.name + " 申请加入你的战盟");
}

void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::PartyInvited& event) {
  invited(log, sounds, event.name + " 邀请你加入队伍");
}

void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::FriendAsked& event) {
  invited(log, sounds, event.name + " 向您提出了好友邀请");
}

}  // namespace ovrid_gui::modals
