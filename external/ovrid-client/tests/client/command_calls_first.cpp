// The command methods of the tags 0x00 to 0x1c, one row each (the shorthands included).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command_calls.hpp"

namespace ovrid_client::client::testing {

using namespace std::string_literals;

// Each row wraps one method of the handle in a coroutine that awaits it and passes its
// std::expected to outcome_of, so methods with different value and error types fit one table.
// Calling a row starts nothing: an asio::awaitable runs only once it is spawned or awaited, which
// run_against does. The lambdas capture nothing, so no coroutine depends on its closure object,
// but the handle is taken by reference and must outlive the call.
std::vector<Call> command_calls_first() {
  using C = Client&;
  using A = asio::awaitable<Outcome>;
  // Several rows may share a tag, because shorthands send the same command as the full method:
  // attack, attack_object, the three other cast rows and cast_area_skill all carry 0x08. The tag
  // is what command_fallbacks_test compares with the queued command, so it must match the method,
  // not the row's position. Arguments have to be ones the handle accepts, since a call refused
  // early queues nothing and the test stops with "sent nothing".
  return {
      {"enter_world", 0x00, [](C c) -> A { co_return outcome_of(co_await c.enter_world("Hero"s)); }},
      {"delete_character", 0x01, [](C c) -> A { co_return outcome_of(co_await c.delete_character("Hero"s)); }},
      {"leave_to_character_list", 0x02, [](C c) -> A { co_return outcome_of(co_await c.leave_to_character_list()); }},
      {"create_character", 0x03, [](C c) -> A { co_return outcome_of(co_await c.create_character("Hero"s, 0x20)); }},
      {"walk", 0x04,
       [](C c) -> A {
         // As a local of the coroutine, the vector lives in its frame until the call has answered,
         // so it outlasts the suspension at co_await. It is not read again after the move. Both
         // rows with tag 0x04 are held to a different result when the reply is dropped: an
         // interrupted walk, not the family's first variant.
         std::vector<region::Direction> steps{1, 2};
         co_return outcome_of(co_await c.walk(std::move(steps)));
       }},
      {"walk_to", 0x04,
       [](C c) -> A {
         // This shorthand also names the tile the path starts from. command_replies_test shows the
         // mapping: 10, 20 arrives in the Walk command as the start Tile{10, 20}, with no step_ms
         // set.
         std::vector<region::Direction> steps{3};
         co_return outcome_of(co_await c.walk_to(std::move(steps), 10, 20));
       }},
      {"say", 0x05,
       [](C c) -> A {
         // The line is given as bytes, while the chat and server_command rows pass strings under
         // the same tag. Character constants are allowed in these braces because 'h' and 'i' are
         // constants that fit a std::uint8_t; a char variable would be a narrowing error.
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
  };
}

}  // namespace ovrid_client::client::testing
