// Every command method against a stopped client and against a session that drops the reply:
// each must put its own variant on the queue and report the loss as its family says.

#include <gtest/gtest.h>

#include <asio/awaitable.hpp>
#include <asio/io_context.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client_harness.hpp"
#include "client_test_support.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_client::client {
namespace {

using testing::Outcome;
using testing::outcome_of;
using testing::run_against;
using namespace std::string_literals;

struct Call {
  std::string_view name;
  std::uint8_t tag;
  std::function<asio::awaitable<Outcome>(Client&)> call;
};

// One row per method, the shorthands included; arguments pass every check of the handle.
std::vector<Call> every_command_method() {
  using C = Client&;
  using A = asio::awaitable<Outcome>;
  return {
      {"enter_world", 0x00, [](C c) -> A { co_return outcome_of(co_await c.enter_world("Hero"s)); }},
      {"delete_character", 0x01, [](C c) -> A { co_return outcome_of(co_await c.delete_character("Hero"s)); }},
      {"leave_to_character_list", 0x02, [](C c) -> A { co_return outcome_of(co_await c.leave_to_character_list()); }},
      {"create_character", 0x03, [](C c) -> A { co_return outcome_of(co_await c.create_character("Hero"s, 0x20)); }},
      {"walk", 0x04,
       [](C c) -> A {
         std::vector<region::Direction> steps{1, 2};
         co_return outcome_of(co_await c.walk(std::move(steps)));
       }},
      {"walk_to", 0x04,
       [](C c) -> A {
         std::vector<region::Direction> steps{3};
         co_return outcome_of(co_await c.walk_to(std::move(steps), 10, 20));
       }},
      {"say", 0x05,
       [](C c) -> A {
         std::vector<std::uint8_t> line{'h', 'i'};
         co_return outcome_of(co_await c.say(std::move(line)));
       }},
      {"chat", 0x05, [](C c) -> A { co_return outcome_of(co_await c.chat("hello"s)); }},
      {"server_command", 0x05, [](C c) -> A { co_return outcome_of(co_await c.server_command("/help"s)); }},
      {"whisper", 0x06, [](C c) -> A { co_return outcome_of(co_await c.whisper("Bob"s, "hi"s)); }},
      {"face", 0x07, [](C c) -> A { co_return outcome_of(co_await c.face(proto::msg::Facing::East)); }},
      {"attack", 0x08, [](C c) -> A { co_return outcome_of(co_await c.attack(AttackSpec::Plain{7})); }},
      {"attack_object", 0x08, [](C c) -> A { co_return outcome_of(co_await c.attack_object(7)); }},
      {"cast_on_object", 0x08, [](C c) -> A { co_return outcome_of(co_await c.cast_on_object(7, 1)); }},
      {"cast_area_on_object", 0x08, [](C c) -> A { co_return outcome_of(co_await c.cast_area_on_object(7, 9)); }},
      {"cast_at_tile", 0x08, [](C c) -> A { co_return outcome_of(co_await c.cast_at_tile(1, 2, 3)); }},
      {"cast_area_skill", 0x08, [](C c) -> A { co_return outcome_of(co_await c.cast_area_skill(9)); }},
      {"open_shop", 0x09, [](C c) -> A { co_return outcome_of(co_await c.open_shop(5)); }},
      {"talk_to_npc", 0x0a, [](C c) -> A { co_return outcome_of(co_await c.talk_to_npc(5)); }},
      {"enter_castle", 0x0b, [](C c) -> A { co_return outcome_of(co_await c.enter_castle(1, 12)); }},
      {"enter_square", 0x0c, [](C c) -> A { co_return outcome_of(co_await c.enter_square(1, 12)); }},
      {"ask_event_entry", 0x0d, [](C c) -> A { co_return outcome_of(co_await c.ask_event_entry(0, 0)); }},
      {"buy", 0x0e, [](C c) -> A { co_return outcome_of(co_await c.buy(1)); }},
      {"close_npc", 0x0f, [](C c) -> A { co_return outcome_of(co_await c.close_npc()); }},
      {"sell", 0x10, [](C c) -> A { co_return outcome_of(co_await c.sell(12)); }},
      {"move_in_inventory", 0x11, [](C c) -> A { co_return outcome_of(co_await c.move_in_inventory(12, 13)); }},
      {"open_warehouse", 0x12, [](C c) -> A { co_return outcome_of(co_await c.open_warehouse(5)); }},
      {"store_in_warehouse", 0x13, [](C c) -> A { co_return outcome_of(co_await c.store_in_warehouse(12, 0)); }},
      {"close_warehouse", 0x14, [](C c) -> A { co_return outcome_of(co_await c.close_warehouse()); }},
      {"warehouse_zen", 0x15, [](C c) -> A { co_return outcome_of(co_await c.warehouse_zen(true, 10)); }},
      {"deposit_zen", 0x15, [](C c) -> A { co_return outcome_of(co_await c.deposit_zen(10)); }},
      {"withdraw_zen", 0x15, [](C c) -> A { co_return outcome_of(co_await c.withdraw_zen(10)); }},
      {"move_item", 0x16, [](C c) -> A { co_return outcome_of(co_await c.move_item(0, 12, true)); }},
      {"move_item_to_inventory", 0x16, [](C c) -> A { co_return outcome_of(co_await c.move_item_to_inventory(0, 12)); }},
      {"move_item_in_warehouse", 0x16, [](C c) -> A { co_return outcome_of(co_await c.move_item_in_warehouse(0, 1)); }},
      {"open_chaos_machine", 0x17, [](C c) -> A { co_return outcome_of(co_await c.open_chaos_machine(5)); }},
      {"put_in_chaos_machine", 0x18, [](C c) -> A { co_return outcome_of(co_await c.put_in_chaos_machine(12, 0, client::BoxMove::In)); }},
      {"put_into_chaos_machine", 0x18, [](C c) -> A { co_return outcome_of(co_await c.put_into_chaos_machine(12, 0)); }},
      {"take_from_chaos_machine", 0x18, [](C c) -> A { co_return outcome_of(co_await c.take_from_chaos_machine(0, 12)); }},
      {"move_in_chaos_machine", 0x18, [](C c) -> A { co_return outcome_of(co_await c.move_in_chaos_machine(0, 1)); }},
      {"chaos_mix", 0x19, [](C c) -> A { co_return outcome_of(co_await c.chaos_mix(1)); }},
      {"close_chaos_machine", 0x1a, [](C c) -> A { co_return outcome_of(co_await c.close_chaos_machine()); }},
      {"open_trainer", 0x1b, [](C c) -> A { co_return outcome_of(co_await c.open_trainer(5)); }},
      {"talk_to_mixing_npc", 0x1c, [](C c) -> A { co_return outcome_of(co_await c.talk_to_mixing_npc(5)); }},
      {"repair", 0x1d, [](C c) -> A { co_return outcome_of(co_await c.repair(std::nullopt, false)); }},
      {"restore_pets", 0x1e, [](C c) -> A { co_return outcome_of(co_await c.restore_pets(true)); }},
      {"put_in_trainer", 0x1f, [](C c) -> A { co_return outcome_of(co_await c.put_in_trainer(12, 0, client::BoxMove::In)); }},
      {"put_into_trainer", 0x1f, [](C c) -> A { co_return outcome_of(co_await c.put_into_trainer(12, 0)); }},
      {"take_from_trainer", 0x1f, [](C c) -> A { co_return outcome_of(co_await c.take_from_trainer(0, 12)); }},
      {"move_in_trainer", 0x1f, [](C c) -> A { co_return outcome_of(co_await c.move_in_trainer(0, 1)); }},
      {"revive_pet", 0x20, [](C c) -> A { co_return outcome_of(co_await c.revive_pet(1)); }},
      {"close_trainer", 0x21, [](C c) -> A { co_return outcome_of(co_await c.close_trainer()); }},
      {"trade_request", 0x22, [](C c) -> A { co_return outcome_of(co_await c.trade_request(7)); }},
      {"trade_answer", 0x23, [](C c) -> A { co_return outcome_of(co_await c.trade_answer(true)); }},
      {"move_trade_item", 0x24, [](C c) -> A { co_return outcome_of(co_await c.move_trade_item(true, 12, 0)); }},
      {"move_into_trade", 0x24, [](C c) -> A { co_return outcome_of(co_await c.move_into_trade(12, 0)); }},
      {"move_out_of_trade", 0x24, [](C c) -> A { co_return outcome_of(co_await c.move_out_of_trade(0, 12)); }},
      {"trade_zen", 0x25, [](C c) -> A { co_return outcome_of(co_await c.trade_zen(10)); }},
      {"trade_ok", 0x26, [](C c) -> A { co_return outcome_of(co_await c.trade_ok(true)); }},
      {"trade_cancel", 0x27, [](C c) -> A { co_return outcome_of(co_await c.trade_cancel()); }},
      {"guild_master_answer", 0x28, [](C c) -> A { co_return outcome_of(co_await c.guild_master_answer(true)); }},
      {"create_guild", 0x29,
       [](C c) -> A {
         const proto::msg::GuildMark mark{};
         co_return outcome_of(co_await c.create_guild("Knights", mark));
       }},
      {"guild_join_request", 0x2a, [](C c) -> A { co_return outcome_of(co_await c.guild_join_request(7)); }},
      {"guild_join_answer", 0x2b, [](C c) -> A { co_return outcome_of(co_await c.guild_join_answer(true)); }},
      {"guild_members", 0x2c, [](C c) -> A { co_return outcome_of(co_await c.guild_members()); }},
      {"party_request", 0x2d, [](C c) -> A { co_return outcome_of(co_await c.party_request(7)); }},
      {"party_answer", 0x2e, [](C c) -> A { co_return outcome_of(co_await c.party_answer(true)); }},
      {"teleport", 0x2f, [](C c) -> A { co_return outcome_of(co_await c.teleport(10, 20)); }},
      {"friend_list", 0x30, [](C c) -> A { co_return outcome_of(co_await c.friend_list()); }},
      {"add_friend", 0x31, [](C c) -> A { co_return outcome_of(co_await c.add_friend("Bob"s)); }},
      {"friend_answer", 0x32, [](C c) -> A { co_return outcome_of(co_await c.friend_answer(true)); }},
      {"delete_friend", 0x33, [](C c) -> A { co_return outcome_of(co_await c.delete_friend("Bob"s)); }},
      {"letter_list", 0x34, [](C c) -> A { co_return outcome_of(co_await c.letter_list()); }},
      {"read_letter", 0x35, [](C c) -> A { co_return outcome_of(co_await c.read_letter(3)); }},
      {"delete_letter", 0x36, [](C c) -> A { co_return outcome_of(co_await c.delete_letter(3)); }},
      {"send_letter", 0x37, [](C c) -> A { co_return outcome_of(co_await c.send_letter("Bob"s, "Hi"s, "text"s)); }},
      {"use_item", 0x38, [](C c) -> A { co_return outcome_of(co_await c.use_item(12)); }},
      {"use_item_on", 0x39, [](C c) -> A { co_return outcome_of(co_await c.use_item_on(12, 0)); }},
      {"pick_up", 0x3a, [](C c) -> A { co_return outcome_of(co_await c.pick_up(9)); }},
      {"add_point", 0x3b, [](C c) -> A { co_return outcome_of(co_await c.add_point(proto::msg::Stat::Strength)); }},
      {"move_gate", 0x3c, [](C c) -> A { co_return outcome_of(co_await c.move_gate(2)); }},
      {"ask_update", 0x3d,
       [](C c) -> A {
         UpdateQuery query{{1, 2, 3}, "windows-x86_64"s};
         co_return outcome_of(co_await c.ask_update(std::move(query)));
       }},
      {"fetch_update", 0x3e, [](C c) -> A { co_return outcome_of(co_await c.fetch_update(1, 0)); }},
      {"cast_buff", 0x3f, [](C c) -> A { co_return outcome_of(co_await c.cast_buff(16, 7)); }},
      {"cast_self_skill", 0x40, [](C c) -> A { co_return outcome_of(co_await c.cast_self_skill()); }},
      {"summon", 0x41, [](C c) -> A { co_return outcome_of(co_await c.summon(30)); }},
      {"party_list", 0x42, [](C c) -> A { co_return outcome_of(co_await c.party_list()); }},
      {"leave_party", 0x43, [](C c) -> A { co_return outcome_of(co_await c.leave_party()); }},
      {"kick_party_member", 0x44, [](C c) -> A { co_return outcome_of(co_await c.kick_party_member("Bob"s)); }},
      {"pet_command", 0x45, [](C c) -> A { co_return outcome_of(co_await c.pet_command(proto::msg::PetOrder::AttackTarget, ObjectId{7})); }},
  };
}

TEST(CommandFallbacks, TheTableCoversEveryReplyingVariant) {
  std::vector<bool> seen(ClientCommand::kind_count, false);
  for (const Call& call : every_command_method()) {
    seen.at(call.tag) = true;
  }
  for (std::size_t tag = 0; tag < ClientCommand::kind_count - 2; ++tag) {
    EXPECT_TRUE(seen[tag]) << "no method sends tag " << tag;
  }
}

TEST(CommandFallbacks, AStoppedClientAnswersClientStoppedAtOnce) {
  asio::io_context io;
  auto side = test::make_session_side();
  side.stop();
  for (const Call& call : every_command_method()) {
    const Outcome outcome = run_against(io, call.call(*side.client));
    EXPECT_TRUE(outcome.client_stopped) << call.name << " answered " << outcome.text;
  }
  EXPECT_FALSE(side.take_command().has_value());
}

// A dropped reply while the client lives: the family's first variant, a walk hears that it was
// cut off.
TEST(CommandFallbacks, ADroppedReplyGivesTheFamilysFirstVariant) {
  asio::io_context io;
  auto side = test::make_session_side();
  for (const Call& call : every_command_method()) {
    const Outcome outcome = run_against(io, call.call(*side.client), [&] {
      auto command = side.take_command();
      ASSERT_TRUE(command.has_value()) << call.name << " sent nothing";
      EXPECT_EQ(command->tag(), call.tag) << call.name << " sent " << command_name(*command);
    });
    ASSERT_FALSE(outcome.ok) << call.name;
    if (call.tag == 0x04) {
      EXPECT_EQ(outcome.text, WalkError::interrupted(WalkError::Interruption::Disconnected).to_string()) << call.name;
    } else {
      EXPECT_EQ(outcome.kind, 0U) << call.name << " answered " << outcome.text;
    }
  }
}

TEST(CommandFallbacks, ADroppedReplyOfAStoppedClientGivesClientStopped) {
  asio::io_context io;
  auto side = test::make_session_side();
  side.publish(ClientStatus::Stopped{ClientStopReason{"wrong password", DisconnectReason::WrongPassword}});
  for (const Call& call : every_command_method()) {
    const Outcome outcome = run_against(io, call.call(*side.client), [&] { (void)side.take_command(); });
    EXPECT_TRUE(outcome.client_stopped) << call.name << " answered " << outcome.text;
  }
}

}  // namespace
}  // namespace ovrid_client::client
