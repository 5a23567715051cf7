// The command methods of the tags 0x1d on, one row each (the shorthands included).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command_calls.hpp"

namespace ovrid_client::client::testing {

using namespace std::string_literals;

// The rows here follow those of command_calls_first when every_command_method joins the two.
// Together they must name each tag from 0 up to, but not including, ClientCommand::kind_count - 2,
// or the coverage test fails with the number of the tag left out. A new command with a reply
// therefore needs a row in one of the halves. A tag of kind_count or more makes seen.at throw
// std::out_of_range.
std::vector<Call> command_calls_second() {
  using C = Client&;
  using A = asio::awaitable<Outcome>;
  // Watch the order of the two numbers in the rows that move an item: put_into_trainer and
  // move_into_trade take 12, 0, while take_from_trainer and move_out_of_trade take 0, 12. The
  // fallback tests look at the tag and the kind of error, not at the arguments, so the arguments
  // only need to pass the handle's checks. Four trainer rows share 0x1f and three trade rows share
  // 0x24, and each is run on its own, so a shorthand that sent another command would be named in
  // the failure.
  return {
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
         // The empty braces value-initialise the mark, so members without an initialiser of their
         // own are zero and not indeterminate. The content does not matter to the fallback tests,
         // which never look inside the command.
         const proto::msg::GuildMark mark{};
         // The name is a plain literal here, so any conversion to the parameter's type happens in
         // this expression. Such a temporary lives until the whole co_await expression ends, which
         // also covers the time the call is suspended.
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
         // The inner braces fill the first part of the query and the string the second. The query
         // is a named local, so it stays in the coroutine's frame until the answer is there.
         UpdateQuery query{{1, 2, 3}, "windows-x86_64"s};
         // The move gives the query up to the call, so the row must not use it afterwards. Calling
         // the row again is fine, because each run builds a new one.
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

}  // namespace ovrid_client::client::testing
