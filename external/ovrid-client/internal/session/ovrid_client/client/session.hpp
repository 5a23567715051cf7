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

#include "ovrid_client/client/clock.hpp"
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

  // A session that only writes, on the steady clock, with `last_write` at the connect time.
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
  [[nodiscard]] std::uint32_t session_millis() const;
  // The client's clock: every time the session reads or waits for is on it.
  [[nodiscard]] ClientClock& clock() const { return *clock_; }
  [[nodiscard]] Clock::time_point now() const { return clock_->now(); }

  // The update service's waiters, answered in every state (session_update.cpp).
  struct ChunkWaiter {
    ReplySender<std::vector<std::uint8_t>, UpdateServiceError> reply;
    std::uint32_t build = 0;
    std::uint32_t offset = 0;
  };
  struct UpdateWaiters {
    std::optional<ReplySender<UpdateAnswer, UpdateServiceError>> answer;
    std::vector<ChunkWaiter> chunks;
  };
  [[nodiscard]] UpdateWaiters& update_waiters() { return update_waiters_; }

  // --- the login flow (the units of session/login/); its handlers reach these steps
  [[nodiscard]] asio::awaitable<Step> on_greeting(const proto::msg::ServerMessage::Greeting& greeting);
  [[nodiscard]] asio::awaitable<Step> on_login_result(std::uint8_t code);
  [[nodiscard]] asio::awaitable<Step> on_character_list(const CharacterEntries& list);
  [[nodiscard]] asio::awaitable<Step> on_character_created(const proto::msg::ServerMessage::CharacterCreated& created);
  // Editing ends with the server's answer: `created` for a create, else whether the delete
  // succeeded; `failure` is the result code of a refusal.
  void finish_edit(const proto::msg::ServerMessage::CharacterCreated* created, bool deleted,
                   std::optional<std::uint8_t> failure);
  void world_entered(const proto::msg::ServerMessage::WorldEntered& entered);
  [[nodiscard]] asio::awaitable<Step> request_character_list(std::optional<std::string> just_created);
  [[nodiscard]] asio::awaitable<Step> on_enter_world(ClientCommand::EnterWorld command);
  [[nodiscard]] asio::awaitable<Step> on_create_character(ClientCommand::CreateCharacter command);
  [[nodiscard]] asio::awaitable<Step> on_delete_character(ClientCommand::DeleteCharacter command);
  [[nodiscard]] asio::awaitable<Step> on_leave_to_character_list(ClientCommand::LeaveToCharacterList command);

  // --- steps of the world that the loop and several families share
  // Places our character on a map (session_map_change.cpp).
  [[nodiscard]] asio::awaitable<Step> change_map(region::TilePos position, std::uint8_t flag);
  void apply_own_death();
  // Ends the walk once its last packet is walked (session_walk.cpp).
  void halt_walk(HaltReply reply);
  // The walk packet and the swing that are due now.
  [[nodiscard]] asio::awaitable<Step> send_walk();
  [[nodiscard]] asio::awaitable<Step> send_attack();

 private:
  [[nodiscard]] asio::awaitable<Step> enter_world(proto::msg::CharacterEntry entry);

  // The world's own timers: the walk packet and the swing due next.
  [[nodiscard]] std::optional<Clock::time_point> walk_due() const;
  [[nodiscard]] std::optional<Clock::time_point> swing_due() const;
  [[nodiscard]] WalkView walk_view() const;

  [[nodiscard]] asio::awaitable<Step> idle_keepalive();

  std::shared_ptr<asio::ip::tcp::socket> socket_;
  std::shared_ptr<const ovriddec::CipherContext> cipher_;
  std::shared_ptr<ClientShared> shared_;  // null in a session that only writes
  std::shared_ptr<ClientClock> clock_;
  Clock::time_point last_write_;
  Clock::time_point started_at_;
  SessionState state_{SessionState::AwaitGreeting{}};
  std::optional<Clock::time_point> state_deadline_;
  std::mt19937_64 random_;
  ObjectId own_id_ = 0;

  UpdateWaiters update_waiters_;
};

}  // namespace ovrid_client::client
