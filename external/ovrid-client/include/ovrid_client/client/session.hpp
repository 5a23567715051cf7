#pragma once
// One connection's session record and its loop. The runner builds it after connecting and awaits
// run(); the loop is then its only user, one command, frame or timer at a time. It owns the write
// half of the connection (the reader task owns the read half of the same socket, so both must
// run on one strand).

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include "ovrid_client/client/command.hpp"
#include "ovrid_client/client/session_end.hpp"
#include "ovrid_client/client/session_state.hpp"
#include "ovrid_client/client/shared.hpp"
#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/proto/msg/server_message.hpp"
#include "ovrid_client/proto/reader.hpp"

namespace ovrid_client::client {

// What a step gives: nothing (go on) or the end of the session.
using Step = std::optional<SessionEnd>;

// The automatic choice at the character list.
struct CharacterChoice {
  struct Enter {
    std::string name;
  };
  struct Create {
    std::string name;
  };
  struct Fail {
    std::string text;
  };
  std::variant<Enter, Create, Fail> value;
};

inline constexpr std::size_t MAX_CHARACTERS = 5;

// `wanted`: the remembered or configured character; `just_created`: a character the session has
// just created itself, which the list must now hold.
[[nodiscard]] CharacterChoice choose_character(const CharacterEntries& list, const std::optional<std::string>& wanted,
                                               bool may_create, const std::optional<std::string>& just_created,
                                               std::mt19937_64& random);

class Session {
 public:
  using Clock = std::chrono::steady_clock;

  // A session that only writes, with `last_write` at the connect time.
  Session(std::shared_ptr<asio::ip::tcp::socket> socket, std::shared_ptr<const ovriddec::CipherContext> cipher,
          Clock::time_point connected_at);
  // A whole session of the client `shared`, in AwaitGreeting with its deadline armed.
  Session(std::shared_ptr<asio::ip::tcp::socket> socket, std::shared_ptr<ClientShared> shared,
          std::uint64_t random_seed, Clock::time_point connected_at);

  // The loop: returns only when the session ends.
  [[nodiscard]] asio::awaitable<SessionEnd> run(proto::FrameReceiver& frames, CommandReceiver& commands);

  // --- the loop's steps
  [[nodiscard]] asio::awaitable<Step> handle_frame(const proto::Frame& frame);
  [[nodiscard]] asio::awaitable<Step> handle_message(const proto::msg::ServerMessage& message);
  [[nodiscard]] asio::awaitable<Step> handle_command(ClientCommand command);
  [[nodiscard]] SessionEnd on_state_timeout();
  // The periodic keep-alive; also sent ahead of every world-entry request.
  [[nodiscard]] asio::awaitable<Step> send_keepalive();
  // The quit: in the world the logout request, then frames for a while; always Quit.
  [[nodiscard]] asio::awaitable<SessionEnd> leave_world(proto::FrameReceiver& frames);
  // After every frame handled in the world: keeps the pet table in step with the pet items of
  // the inventory and the open warehouse, and asks about each new one.
  [[nodiscard]] asio::awaitable<Step> run_pet_step();
  void log_status() const;
  // The status line's text in the world; empty elsewhere.
  [[nodiscard]] std::string status_line() const;

  // --- state and publication
  // Every state change goes through here: it arms the state's deadline and publishes.
  void set_state(SessionState state);
  void publish_snapshot();
  void emit_event(ClientEvent event);

  // Each step starts when it is awaited: the bytes must stay alive until then, as they do in
  // `co_await session.encode_c1(body)`.
  //
  // Writes the whole frame; an I/O error ends the session with Reconnect ("write: ...").
  [[nodiscard]] asio::awaitable<std::expected<void, SessionEnd>> write_frame(std::span<const std::uint8_t> frame);
  // Build the frame and write it. A body that cannot be framed stops the client ("encoding C1: ...")
  // and nothing is sent.
  [[nodiscard]] asio::awaitable<std::expected<void, SessionEnd>> encode_c1(std::span<const std::uint8_t> body);
  // `plain` starts with the leading 0x00 and the head code.
  [[nodiscard]] asio::awaitable<std::expected<void, SessionEnd>> encode_c3(std::span<const std::uint8_t> plain);
  // `body` starts with the head code (letters).
  [[nodiscard]] asio::awaitable<std::expected<void, SessionEnd>> encode_c4(std::span<const std::uint8_t> body);

  // The instant of the last successful write; the idle keep-alive is due a while after it.
  [[nodiscard]] Clock::time_point last_write() const { return last_write_; }
  [[nodiscard]] const ovriddec::CipherContext& cipher() const { return *cipher_; }
  [[nodiscard]] const SessionState& state() const { return state_; }
  // For steps outside the loop that change the state in place (tests, the fuzz target).
  [[nodiscard]] SessionState& state() { return state_; }
  [[nodiscard]] std::optional<Clock::time_point> state_deadline() const { return state_deadline_; }
  [[nodiscard]] ObjectId own_id() const { return own_id_; }
  [[nodiscard]] const Timings& timings() const { return shared_->timings; }
  // The client's shared record; only a whole session has one.
  [[nodiscard]] ClientShared& shared() { return *shared_; }
  [[nodiscard]] const ClientShared& shared() const { return *shared_; }
  // The world state and its replies, walk and swing; none outside InWorld.
  [[nodiscard]] SessionState::InWorld* in_world() { return state_.get_if<SessionState::InWorld>(); }
  [[nodiscard]] const SessionState::InWorld* in_world() const { return state_.get_if<SessionState::InWorld>(); }
  // Milliseconds since the connection, truncated to 32 bits, as keep-alives carry them.
  [[nodiscard]] std::uint32_t session_millis(Clock::time_point now = Clock::now()) const;

 private:
  // --- login flow (session_login.cpp)
  [[nodiscard]] asio::awaitable<Step> on_greeting(const proto::msg::ServerMessage::Greeting& greeting);
  [[nodiscard]] asio::awaitable<Step> on_login_result(std::uint8_t code);
  [[nodiscard]] asio::awaitable<Step> on_character_list(const CharacterEntries& list);
  [[nodiscard]] asio::awaitable<Step> on_character_created(const proto::msg::ServerMessage::CharacterCreated& created);
  [[nodiscard]] asio::awaitable<Step> on_character_list_return();
  void finish_edit(const proto::msg::ServerMessage& result);
  void world_entered(const proto::msg::ServerMessage::WorldEntered& entered);
  [[nodiscard]] asio::awaitable<Step> enter_world(proto::msg::CharacterEntry entry);
  [[nodiscard]] asio::awaitable<Step> request_character_list(std::optional<std::string> just_created);

  // --- character-list commands (session_login.cpp)
  [[nodiscard]] asio::awaitable<Step> on_enter_world(ClientCommand::EnterWorld command);
  [[nodiscard]] asio::awaitable<Step> on_create_character(ClientCommand::CreateCharacter command);
  [[nodiscard]] asio::awaitable<Step> on_delete_character(ClientCommand::DeleteCharacter command);
  [[nodiscard]] asio::awaitable<Step> on_leave_to_character_list(ClientCommand::LeaveToCharacterList command);

  // --- messages of every state (session_dispatch.cpp)
  [[nodiscard]] Step on_server_notice(const proto::msg::ServerMessage::ServerNotice& notice);
  void on_keepalive_echo(std::uint32_t value);

  // --- the in-world parts (session_world.cpp routes to them); each is called only where its
  // message or command belongs.
  // Every message of the world families, in InWorld only.
  [[nodiscard]] asio::awaitable<Step> handle_world_message(const proto::msg::ServerMessage& message);
  // WorldEntered while in the world: a map change.
  [[nodiscard]] asio::awaitable<Step> on_map_change(const proto::msg::ServerMessage::WorldEntered& entered);
  // Update answers and chunks, in every state.
  [[nodiscard]] asio::awaitable<Step> handle_update_message(const proto::msg::ServerMessage& message);
  // PetAttack, in every state: only its event.
  void on_pet_attack(const proto::msg::ServerMessage& message);
  // Every command that is not one of the character list, in every state.
  [[nodiscard]] asio::awaitable<Step> handle_world_command(ClientCommand command);

  // Own character, combat and the objects in view (session_view*.cpp).
  [[nodiscard]] asio::awaitable<Step> handle_own_message(const proto::msg::ServerMessage& message);
  [[nodiscard]] asio::awaitable<Step> change_map(region::TilePos position, std::uint8_t flag);
  void apply_damage(const proto::msg::ServerMessage::Damage& damage);
  void apply_exp_gained(const proto::msg::ServerMessage::ExpGained& gained);
  void apply_level_up(const proto::msg::ServerMessage::LevelUp& level_up);
  void apply_point_added(const proto::msg::ServerMessage::PointAdded& added);
  void apply_own_death();
  [[nodiscard]] asio::awaitable<Step> apply_guild_list(const proto::msg::ServerMessage::PlayerGuilds& guilds);
  void apply_guild_left(ObjectId id);
  void update_life_bars(const proto::msg::ServerMessage::LifeBar& bar);

  // Items and NPC windows (session_items*.cpp, session_npc*.cpp).
  [[nodiscard]] asio::awaitable<Step> handle_item_message(const proto::msg::ServerMessage& message);
  [[nodiscard]] asio::awaitable<Step> handle_item_command(ClientCommand command);
  void apply_pick_up_result(const proto::msg::ServerMessage::PickUpResult& result);
  void apply_item_removed(std::uint8_t slot);
  void apply_item_move_result(const proto::msg::ServerMessage::ItemMoveResult& result);
  [[nodiscard]] asio::awaitable<Step> move_item_and_await(bool trainer, std::uint8_t from, std::uint8_t to,
                                                          std::uint8_t direction,
                                                          ReplySender<void, MoveItemError> reply);

  // Trade, party and guild (session_party*.cpp).
  [[nodiscard]] asio::awaitable<Step> handle_party_message(const proto::msg::ServerMessage& message);
  [[nodiscard]] asio::awaitable<Step> handle_party_command(ClientCommand command);
  [[nodiscard]] asio::awaitable<Step> close_trade(bool completed);
  [[nodiscard]] asio::awaitable<Step> send_party_removal(std::optional<std::string> member,
                                                         ReplySender<void, PartyError> reply);

  // Chat, friends, letters, events, terrain changes and the update service (session_messenger*.cpp).
  [[nodiscard]] asio::awaitable<Step> handle_messenger_message(const proto::msg::ServerMessage& message);
  [[nodiscard]] asio::awaitable<Step> handle_messenger_command(ClientCommand command);
  void apply_castle_state(const proto::msg::ServerMessage::CastleState& state);
  [[nodiscard]] asio::awaitable<Step> send_when_in_world(std::vector<std::uint8_t> body,
                                                         ReplySender<void, FriendError> reply);
  // The update service's commands, in every state but before the login is answered (session_update.cpp).
  [[nodiscard]] asio::awaitable<Step> ask_update(ClientCommand::AskUpdate command);
  [[nodiscard]] asio::awaitable<Step> fetch_update(ClientCommand::FetchUpdate command);

  // Walking, teleport, gates and pick-up (session_walk*.cpp, session_moves.cpp).
  [[nodiscard]] asio::awaitable<Step> handle_movement_command(ClientCommand command);
  void halt_walk(HaltReply reply);

  // Attacks, skills, buffs, summons, the pet and facing (session_attack*.cpp, session_casts.cpp).
  [[nodiscard]] asio::awaitable<Step> handle_combat_command(ClientCommand command);

  // The world's own timers: the walk packet and the swing due next.
  [[nodiscard]] std::optional<Clock::time_point> walk_due() const;
  [[nodiscard]] std::optional<Clock::time_point> swing_due() const;
  [[nodiscard]] asio::awaitable<Step> send_walk();
  [[nodiscard]] asio::awaitable<Step> send_attack();
  [[nodiscard]] WalkView walk_view() const;

  [[nodiscard]] asio::awaitable<Step> idle_keepalive();

  std::shared_ptr<asio::ip::tcp::socket> socket_;
  std::shared_ptr<const ovriddec::CipherContext> cipher_;
  std::shared_ptr<ClientShared> shared_;  // null in a session that only writes
  Clock::time_point last_write_;
  Clock::time_point started_at_;
  SessionState state_{SessionState::AwaitGreeting{}};
  std::optional<Clock::time_point> state_deadline_;
  std::mt19937_64 random_;
  ObjectId own_id_ = 0;

  // The update service's waiters, answered in every state (session_messenger*.cpp).
  struct ChunkWaiter {
    ReplySender<std::vector<std::uint8_t>, UpdateServiceError> reply;
    std::uint32_t build = 0;
    std::uint32_t offset = 0;
  };
  std::optional<ReplySender<UpdateAnswer, UpdateServiceError>> update_waiter_;
  std::vector<ChunkWaiter> chunk_waiters_;
};

}  // namespace ovrid_client::client
