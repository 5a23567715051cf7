#pragma once
// The application's door into the library. Every request to the server is one command with a
// fresh one-shot reply, put on the command queue; the snapshot, the events, the terrain and the
// latency record are read without one.
//
// The handle is shared, not copied: the application holds one std::shared_ptr<Client> among all
// its tasks, and any number of requests may be in flight at once; the queue keeps their order.
// Dropping the last holder closes the command queue, which the session takes as a quit.
//
// Methods are coroutines that start when awaited; they take their arguments by value, so nothing
// the caller passes has to outlive the call.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/client/attack_spec.hpp"
#include "ovrid_client/client/client_error.hpp"
#include "ovrid_client/client/clock.hpp"
#include "ovrid_client/client/config.hpp"
#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/client/events.hpp"
#include "ovrid_client/client/halt.hpp"
#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/latency.hpp"
#include "ovrid_client/client/movement_errors.hpp"
#include "ovrid_client/client/reply_values.hpp"
#include "ovrid_client/client/session_errors.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/client/social_errors.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/session_records.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/client/box_move.hpp"
#include "ovrid_client/proto/msg/byte_sets.hpp"
#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/terrain/cache.hpp"

namespace ovrid_client::client {

template <class T, class E>
using Request = asio::awaitable<std::expected<T, E>>;

// How long the two update commands wait for their answer, counted from the call.
inline constexpr std::chrono::milliseconds UPDATE_ANSWER_LIMIT{10'000};

class Client;

// Checks the configuration, creates the channels and the shared parts, spawns the runner on a
// strand of `executor` and returns the handle. Makes no connection: the snapshot reads
// Connecting until the runner reports otherwise.
[[nodiscard]] std::expected<std::shared_ptr<Client>, ClientError> start_client(ClientConfig config,
                                                                               asio::any_io_executor executor);

// The ends a Client is built over (client_parts.hpp).
struct ClientParts;

class Client {
 public:
  explicit Client(ClientParts parts);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // --- character list
  Request<void, EnterError> enter_world(std::string name);
  Request<void, DeleteCharacterError> delete_character(std::string name);
  Request<void, StateError> leave_to_character_list();
  // The name must pass the character-name check, else BadName without sending.
  Request<proto::msg::CharacterEntry, CreateCharacterError> create_character(std::string name, ClassByte class_byte);

  // --- walking, facing, halting
  // Answers the tile where the walk ended. Without a step time the configured one applies.
  Request<region::TilePos, WalkError> walk(std::vector<region::Direction> steps,
                                           std::optional<region::Tile> start = std::nullopt,
                                           std::optional<std::uint64_t> step_ms = std::nullopt);
  Request<region::TilePos, WalkError> walk_to(std::vector<region::Direction> steps, std::uint8_t start_x,
                                              std::uint8_t start_y);
  Request<void, FaceError> face(proto::msg::Facing direction);
  // Holds the character in place while the guard lives: the session refuses new walks. The guard
  // comes back even when the reply is lost; only a stopped client refuses.
  asio::awaitable<std::expected<HaltGuard, ClientError>> halt();
  // Puts the quit on the queue, waiting for room, and waits for nothing else; the snapshot says
  // Stopped when the client has ended.
  asio::awaitable<void> quit();

  // --- chat; the text checks run before anything is sent
  Request<void, ChatError> say(std::vector<std::uint8_t> gbk_line);
  Request<void, ChatError> chat(std::string text);
  Request<void, ChatError> server_command(std::string text);
  Request<void, ChatError> whisper(std::string target, std::string text);

  // --- attacks and skills; a success answers the damage
  Request<std::uint16_t, AttackError> attack(AttackSpec spec);
  Request<std::uint16_t, AttackError> attack_object(ObjectId target);
  Request<std::uint16_t, AttackError> cast_on_object(ObjectId target, std::uint8_t skill);
  Request<std::uint16_t, AttackError> cast_area_on_object(ObjectId target, std::uint8_t skill);
  Request<std::uint16_t, AttackError> cast_at_tile(std::uint8_t x, std::uint8_t y, std::uint8_t skill);
  // A caster-area skill aimed at nothing.
  Request<void, AttackError> cast_area_skill(std::uint8_t skill);
  Request<void, AttackError> cast_buff(std::uint8_t skill, ObjectId player);
  Request<void, AttackError> cast_self_skill();
  Request<void, AttackError> summon(std::uint8_t skill);
  Request<void, PetError> pet_command(proto::msg::PetOrder order, std::optional<ObjectId> target);

  // --- teleport, gates, pick-up
  Request<region::TilePos, TeleportError> teleport(std::uint8_t x, std::uint8_t y);
  Request<region::TilePos, MoveGateError> move_gate(std::uint8_t gate);
  Request<PickedUp, PickUpError> pick_up(ObjectId ground_item);

  // --- NPCs and shops
  Request<ItemList, NpcError> open_shop(ObjectId npc);
  Request<NpcTalkAnswer, NpcError> talk_to_npc(ObjectId npc);
  Request<proto::msg::ItemRecord, NpcError> buy(std::uint8_t shop_slot);
  Request<void, NpcError> close_npc();
  Request<std::uint32_t, NpcError> sell(std::uint8_t inventory_slot);
  Request<std::uint32_t, NpcError> repair(std::optional<std::uint8_t> slot, bool self_repair);

  // --- warehouse
  Request<ItemList, NpcError> open_warehouse(ObjectId npc);
  Request<void, MoveItemError> store_in_warehouse(std::uint8_t inventory_slot, std::uint8_t warehouse_slot);
  Request<void, NpcError> close_warehouse();
  Request<void, NpcError> warehouse_zen(bool deposit, std::uint32_t amount);
  Request<void, NpcError> deposit_zen(std::uint32_t amount);
  Request<void, NpcError> withdraw_zen(std::uint32_t amount);
  Request<void, MoveItemError> move_item(std::uint8_t warehouse_slot, std::uint8_t to, bool to_inventory);
  Request<void, MoveItemError> move_item_to_inventory(std::uint8_t warehouse_slot, std::uint8_t inventory_slot);
  Request<void, MoveItemError> move_item_in_warehouse(std::uint8_t from, std::uint8_t to);

  // --- chaos machine and trainer
  Request<void, NpcError> open_chaos_machine(ObjectId npc);
  Request<void, MoveItemError> put_in_chaos_machine(std::uint8_t from, std::uint8_t to, BoxMove direction);
  Request<void, MoveItemError> put_into_chaos_machine(std::uint8_t from, std::uint8_t to);
  Request<void, MoveItemError> take_from_chaos_machine(std::uint8_t from, std::uint8_t to);
  Request<void, MoveItemError> move_in_chaos_machine(std::uint8_t from, std::uint8_t to);
  Request<MixAnswer, NpcError> chaos_mix(std::uint8_t mix_kind);
  Request<void, NpcError> close_chaos_machine();
  Request<MixingNpcAnswer, NpcError> talk_to_mixing_npc(ObjectId npc);
  Request<void, NpcError> open_trainer(ObjectId npc);
  Request<void, MoveItemError> put_in_trainer(std::uint8_t from, std::uint8_t to, BoxMove direction);
  Request<void, MoveItemError> put_into_trainer(std::uint8_t from, std::uint8_t to);
  Request<void, MoveItemError> take_from_trainer(std::uint8_t from, std::uint8_t to);
  Request<void, MoveItemError> move_in_trainer(std::uint8_t from, std::uint8_t to);
  Request<MixAnswer, NpcError> revive_pet(std::uint8_t mix_kind);
  Request<void, NpcError> restore_pets(bool slot_choice);
  Request<void, NpcError> close_trainer();

  // --- items and points
  Request<void, MoveItemError> move_in_inventory(std::uint8_t from, std::uint8_t to);
  Request<std::uint8_t, UseItemError> use_item(std::uint8_t slot);
  Request<proto::msg::ItemRecord, UseItemError> use_item_on(std::uint8_t source, std::uint8_t target);
  Request<std::uint16_t, AddPointError> add_point(proto::msg::Stat stat);

  // --- events
  // `slot` is the pass's bag cell, counted from 0 at the bag's first slot (inventory slot 12).
  Request<void, CastleEntryError> enter_castle(std::uint8_t castle, std::uint8_t slot);
  Request<void, SquareEntryError> enter_square(std::uint8_t square, std::uint8_t slot);
  Request<std::optional<std::uint8_t>, EventInfoError> ask_event_entry(std::uint8_t event, std::uint8_t second);

  // --- trade
  Request<void, TradeError> trade_request(ObjectId player);
  Request<void, TradeError> trade_answer(bool accept);
  Request<void, MoveItemError> move_trade_item(bool into_trade, std::uint8_t from, std::uint8_t to);
  Request<void, MoveItemError> move_into_trade(std::uint8_t inventory_slot, std::uint8_t trade_slot);
  Request<void, MoveItemError> move_out_of_trade(std::uint8_t trade_slot, std::uint8_t inventory_slot);
  Request<void, TradeError> trade_zen(std::uint32_t amount);
  Request<void, TradeError> trade_ok(bool confirm);
  Request<void, TradeError> trade_cancel();

  // --- guild
  Request<void, GuildError> guild_master_answer(bool accept);
  // The name must pass the guild-name check, else BadName without sending.
  Request<void, GuildError> create_guild(std::string name, proto::msg::GuildMark mark);
  Request<void, GuildError> guild_join_request(ObjectId player);
  Request<void, GuildError> guild_join_answer(bool accept);
  Request<void, GuildError> guild_members();

  // --- party
  Request<void, PartyError> party_request(ObjectId player);
  Request<void, PartyError> party_answer(bool accept);
  Request<void, PartyError> party_list();
  Request<void, PartyError> leave_party();
  Request<void, PartyError> kick_party_member(std::string name);

  // --- friends and letters; names and texts are checked before sending
  Request<void, FriendError> friend_list();
  Request<void, FriendError> add_friend(std::string name);
  Request<void, FriendError> friend_answer(bool accept);
  Request<void, FriendError> delete_friend(std::string name);
  Request<void, FriendError> letter_list();
  Request<std::string, FriendError> read_letter(std::uint16_t letter);
  Request<void, FriendError> delete_letter(std::uint16_t letter);
  Request<void, FriendError> send_letter(std::string recipient, std::string title, std::string body);

  // --- update service; each gives up after UPDATE_ANSWER_LIMIT with NoAnswer
  Request<UpdateAnswer, UpdateServiceError> ask_update(UpdateQuery query);
  Request<std::vector<std::uint8_t>, UpdateServiceError> fetch_update(std::uint32_t build_id, std::uint32_t offset);

  // --- reads that need no session
  // The current snapshot; does not count as seen.
  [[nodiscard]] Snapshot build_snapshot() const;
  // Waits for a snapshot newer than the last one this handle has seen; none once the runner has
  // ended and its last snapshot was seen. Several publications in between count as one.
  asio::awaitable<std::optional<Snapshot>> next_snapshot();
  [[nodiscard]] std::optional<OwnCharacter> own_character() const;
  // The payload of a Stopped status; none while the status is another.
  [[nodiscard]] std::optional<ClientStatus::Stopped> stop_reason() const;
  // Receives the events sent from now on.
  [[nodiscard]] EventReceiver subscribe_events() const;
  // The map's shared grid, or null when it has none.
  [[nodiscard]] terrain::SharedGrid terrain(std::uint8_t map) const;
  // None while the latency record is empty.
  [[nodiscard]] std::optional<LatencyMark::Reading> read_timed_mark() const;

 private:
  // Timed: the answer is awaited until `deadline` on the client's clock. A template argument, so
  // the race with the clock is compiled only for the few commands that have one.
  template <class Command, bool Timed = false>
  Request<typename Command::Success, typename Command::Error> request(
      Command command, std::chrono::steady_clock::time_point deadline = {});
  template <class Command>
  Request<typename Command::Success, typename Command::Error> request_within_update_limit(Command command);
  template <class Error>
  [[nodiscard]] Error lost_reply_error() const;

  std::unique_ptr<ClientParts> parts_;
};

}  // namespace ovrid_client::client
