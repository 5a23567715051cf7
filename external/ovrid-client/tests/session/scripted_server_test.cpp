// The scripted game server against a raw loopback client built from the library's own frame
// writers, frame reader steps and message decoder.

#include <gtest/gtest.h>

#include <thread>

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "ovrid_client/proto/frame_split.hpp"
#include "ovrid_client/proto/frame_writer.hpp"
#include "ovrid_client/proto/login.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "ovrid_client/proto/msg/server_message.hpp"
#include "scripted_server.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using proto::FrameKind;
using proto::msg::ServerMessage;


// The client end: writes frames as the library builds them and reads the server's frames, every
// read bounded so a silent server fails the test instead of hanging it.
class RawClient {
 public:
  // Tries again while refused: a listener reopened by the script may not be up yet.
  explicit RawClient(std::uint16_t port) {
    // Refusal is the one error worth another try. Success and any other error leave the loop at
    // once, and a refusal that lasts past HANG_LIMIT leaves it too and fails the expectation
    // below.
    asio::error_code error;
    const auto until = std::chrono::steady_clock::now() + HANG_LIMIT;
    for (;;) {
      socket_.connect({asio::ip::address_v4::loopback(), port}, error);
      if (error != asio::error::connection_refused || std::chrono::steady_clock::now() >= until) break;
      // A failed connect leaves the socket open, so it is closed here and the next round opens a
      // new one.
      socket_.close();
      std::this_thread::sleep_for(1ms);
    }
    // A constructor cannot return early through ASSERT, so a failed connect is only recorded and
    // the first read or write then reports its own error.
    EXPECT_FALSE(error) << "connect: " << error.message();
    socket_.set_option(asio::ip::tcp::no_delay{true}, error);
  }

  // ASSERT leaves this function only: a body that cannot be framed fails the test and sends
  // nothing, while the calling test runs on.
  void send_c1(const Bytes& body) {
    auto frame = proto::write_c1_frame(context_->scramble_table, body);
    ASSERT_TRUE(frame);
    write(*frame);
  }
  // The C3 writer takes the whole cipher context, where the C1 writer needs just the scramble
  // table.
  void send_c3(std::span<const std::uint8_t> plain) {
    auto frame = proto::write_c3_frame(*context_, plain);
    ASSERT_TRUE(frame);
    write(*frame);
  }
  void write(const Bytes& bytes) {
    asio::error_code error;
    asio::write(socket_, asio::buffer(bytes), error);
    EXPECT_FALSE(error) << "write: " << error.message();
  }

  // The next server message, or why there is none ("end of file" when the server closed).
  std::expected<ServerMessage, std::string> read() {
    // The frame is read in three parts because each tells the size of the next: the lead byte
    // gives the kind, the kind gives the header length, and the header gives the body length. No
    // byte of a following frame is consumed, so one can already be waiting in the socket.
    auto lead = read_exactly(1);
    if (!lead) return std::unexpected(lead.error());
    const auto kind = proto::kind_of_lead((*lead)[0]);
    if (!kind) return std::unexpected(kind.error().to_string());
    // header_size counts the lead byte, which has already been read, hence the minus one.
    auto length = read_exactly(proto::header_size(*kind) - 1);
    if (!length) return std::unexpected(length.error());
    const auto size = proto::body_size(*kind, *length);
    if (!size) return std::unexpected(size.error().to_string());
    auto body = read_exactly(*size);
    if (!body) return std::unexpected(body.error());
    auto frame = proto::open_frame(*kind, std::move(*body), context_->decrypt_keys);
    if (!frame) return std::unexpected(frame.error().to_string());
    return proto::msg::decode_message(*frame);
  }

  template <class Message>
  Message read_as() {
    // On a failed read or another message type the failure is recorded and a default Message
    // returned, so the caller can go on comparing fields without checking a pointer.
    auto message = read();
    // The text after << is evaluated only when the expectation fails, so error() is not called on
    // a result that holds a message.
    EXPECT_TRUE(message) << message.error();
    const Message* alternative = message ? message->get_if<Message>() : nullptr;
    EXPECT_NE(alternative, nullptr) << "another message came";
    // The pointer refers into the local message, so the value is copied out before that goes away.
    return alternative ? *alternative : Message{};
  }

  void close() { socket_.close(); }
  [[nodiscard]] const ovriddec::CipherContext& context() const { return *context_; }

 private:
  // A blocking read has no time limit, so an asynchronous one is started and the context run for
  // at most HANG_LIMIT. An empty result afterwards means the handler has not run yet.
  std::expected<Bytes, std::string> read_exactly(std::size_t count) {
    Bytes bytes(count);
    std::optional<asio::error_code> result;
    asio::async_read(socket_, asio::buffer(bytes), [&](asio::error_code error, std::size_t) { result = error; });
    // A context that ran out of work in an earlier read stays stopped, and without the restart
    // run_for would return at once.
    io_.restart();
    io_.run_for(HANG_LIMIT);
    if (!result) {
      // The pending handler refers to the local buffer and result. Cancelling and then running the
      // context to its end lets it complete before those are destroyed.
      socket_.cancel();
      io_.restart();
      io_.run();
      return std::unexpected(std::string{"the server sent nothing"});
    }
    // Tests compare this text exactly, so it is fixed here and not taken from the error's own
    // message.
    if (*result == asio::error::eof) return std::unexpected(std::string{"end of file"});
    if (*result) return std::unexpected(result->message());
    return bytes;
  }

  // Declared before the socket, which is built on it and has to be destroyed first.
  asio::io_context io_;
  asio::ip::tcp::socket socket_{io_};
  std::shared_ptr<const ovriddec::CipherContext> context_ = ovriddec::make_cipher_context();
};

// Plays both ends of a login up to the world entry. The whole script is handed over before the
// client connects, and the client's calls below follow its steps one for one, apart from the extra
// keep-alive.
TEST(ScriptedServer, PlaysALoginConversationOverTcp) {
  ScriptedServer server;
  Capture login_frame;
  // The same figures go into the scripted world entry and into the expected message, so each field
  // has to survive encoding and decoding.
  const proto::msg::CharacterFigures figures{.experience = 1000, .free_points = 5, .strength = 30, .agility = 20,
                                             .vitality = 25, .energy = 10, .hp = 90, .max_hp = 100, .mp = 40,
                                             .max_mp = 50, .zen = 12345, .command = 7};
  server.script({accept(), send(greeting(0x0123)), expect(login("account1", "secret")).into(login_frame),
                 send(login_result(1)), expect(character_list_request()),
                 send(character_list({{"Hero", 50, 0x20}, {"Mage", 12, 0x00}})), expect(enter_world("Hero")),
                 send(world_entry({.map = 3, .x = 130, .y = 140, .direction = 2}, figures)), close()});

  RawClient client{server.port()};
  EXPECT_EQ(client.read_as<ServerMessage::Greeting>().own_id, 0x0123);
  client.send_c3(proto::build_login_request(client.context(), "account1", "secret"));
  EXPECT_EQ(client.read_as<ServerMessage::LoginResult>().code, 1);
  client.send_c1(proto::msg::build_character_list_request());
  const auto list = client.read_as<ServerMessage::CharacterList>().characters;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Hero");
  EXPECT_EQ(list[0].level, 50);
  EXPECT_EQ(list[0].class_byte, 0x20);
  // The script names no slots: the second character listed is expected in slot 1.
  EXPECT_EQ(list[1].slot, 1);
  EXPECT_EQ(list[1].name, "Mage");
  // A keep-alive ahead of the entry is background: skipped while the enter request is awaited.
  client.send_c3(proto::msg::build_keepalive(77));
  client.send_c1(proto::msg::build_enter_world("Hero"));
  const auto entered = client.read_as<ServerMessage::WorldEntered>();
  // The scripted direction 2 has to come back as Facing::NorthEast.
  EXPECT_EQ(entered, (ServerMessage::WorldEntered{130, 140, 3, proto::msg::Facing::NorthEast, figures}));
  // The script's closing step shows up at the client as end of file, with no message left over
  // before it.
  EXPECT_EQ(client.read().error(), "end of file");

  EXPECT_TRUE(server.finished());
  const Received login = login_frame.last();
  EXPECT_EQ(login.frame_size, 68u);
  // The login fields are readable only with the server's login key. ASSERT guards the dereferences
  // that follow.
  const auto fields = read_login(login.frame, server.crypto().login_key());
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->account, "account1");
  EXPECT_EQ(fields->password, "secret");
  EXPECT_EQ(fields->version, "10223");
  // Login, list request, keep-alive and enter request make four: a frame skipped as background is
  // still recorded.
  EXPECT_EQ(server.received().size(), 4u);
  EXPECT_EQ(server.connections().size(), 1u);
}

// Each case: the script, what the client does, and what the failure must say.
struct FailureCase {
  const char* what;
  std::vector<Step> steps;
  // When null, no client connects at all, which is how the case without a connection is played.
  std::function<void(RawClient&)> client;
  // Looked for anywhere in the failure text, so a case can name just the part that matters to it.
  const char* says;
};

TEST(ScriptedServer, DescribesWhatWentWrongAndNeverHangs) {
  // Steps are counted from 1 in the failure text: with accept() as step 1, the expectation after
  // it is reported as step 2. The cases that wait for something that does not come shorten their
  // limit to 50 ms.
  const FailureCase cases[] = {
      {"another request", {accept(), expect(enter_world("Hero"))},
       [](RawClient& c) { c.send_c1(proto::msg::build_character_list_request()); },
       "step 2 (expect enter world Hero): got C1 f3 00 character list request"},
      {"another character", {accept(), expect(enter_world("Hero"))},
       [](RawClient& c) { c.send_c1(proto::msg::build_enter_world("Mage")); }, "name \"Mage\""},
      {"another account", {accept(), expect(login("acc", "pw"))},
       [](RawClient& c) { c.send_c3(proto::build_login_request(c.context(), "bob", "pw")); }, "account \"bob\""},
      {"another password, not shown", {accept(), expect(login("acc", "pw"))},
       [](RawClient& c) { c.send_c3(proto::build_login_request(c.context(), "acc", "hunter2")); }, "another password"},
      {"a silent client", {accept(), expect(character_list_request()).within(50ms)}, [](RawClient&) {},
       "(expect character list request): nothing within 50 ms"},
      {"a client that leaves", {accept(), expect(character_list_request())}, [](RawClient& c) { c.close(); },
       "the connection ended (closed by the client)"},
      {"a frame during a hold", {accept(), hold(500ms)},
       [](RawClient& c) { c.send_c1(proto::msg::build_enter_world("Hero")); }, "(hold 500 ms): got C1 f3 03 enter world Hero"},
      {"a client that stays", {accept(), expect_close().within(50ms)}, [](RawClient&) {},
       "the client did not close within 50 ms"},
      {"no connection", {accept().within(50ms)}, nullptr, "step 1 (accept): no connection within 50 ms"},
      {"a lost test", {accept(), pause_until("never").within(50ms)}, [](RawClient&) {}, "not resumed within 50 ms"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer server;
    server.script(c.steps);
    // Lives outside the if so that the connection stays open until the outcome is in. Were it
    // closed earlier, the silent client and the client that stays would be reported as having
    // left, not as timeouts.
    std::optional<RawClient> client;
    if (c.client) {
      client.emplace(server.port());
      c.client(*client);
    }
    const ScriptOutcome outcome = server.wait();
    EXPECT_FALSE(outcome.passed);
    EXPECT_NE(outcome.failure.find(c.says), std::string::npos) << outcome.failure;
    // Checked for every case, though only one sends this password: a mismatch has to be reported
    // without showing what was received.
    EXPECT_EQ(outcome.failure.find("hunter2"), std::string::npos);
  }
}

TEST(ScriptedServer, DropsRefusesAndAcceptsAgain) {
  ScriptedServer server;
  // The first connection is accepted and dropped, then the port refuses until the test resumes the
  // script, and the last accept() serves the second client.
  server.script({drop(), refuse(), reached("refusing"), pause_until("retry"), accept(), send(login_result(4)), close()});

  RawClient dropped{server.port()};
  EXPECT_EQ(dropped.read().error(), "end of file");
  // Without this wait the probe below could connect before the script has come to its refusing
  // step.
  ASSERT_TRUE(server.wait_reached("refusing"));
  {
    // A bare socket is used because RawClient would keep trying for as long as it is refused.
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    asio::error_code error;
    socket.connect({asio::ip::address_v4::loopback(), server.port()}, error);
    EXPECT_EQ(error, asio::error::connection_refused);
  }
  server.resume("retry");
  RawClient again{server.port()};
  EXPECT_EQ(again.read_as<ServerMessage::LoginResult>().code, 4);
  EXPECT_TRUE(server.finished());
  // The dropped connection and the last one count; the refused attempt does not.
  EXPECT_EQ(server.connections().size(), 2u);
}

TEST(ScriptedServer, AnswersKeepalivesAndWaitsForTheClientToClose) {
  ScriptedServer::Options options;
  // Has the server answer keep-alives that no step awaits. The echo_keepalive() step answers the
  // awaited one, and the different values 1111 and 2222 tell the two replies apart.
  options.echo_keepalives = true;
  ScriptedServer server{options};
  Capture keepalives;
  server.script({accept(), expect(keepalive()).into(keepalives), echo_keepalive(), expect(logout()), expect_close()});

  RawClient client{server.port()};
  client.send_c3(proto::msg::build_keepalive(1111));
  EXPECT_EQ(client.read_as<ServerMessage::KeepAliveEcho>().value, 1111u);  // the step's echo
  client.send_c3(proto::msg::build_keepalive(2222));
  EXPECT_EQ(client.read_as<ServerMessage::KeepAliveEcho>().value, 2222u);  // background, echoed
  client.send_c3(proto::msg::build_logout());
  client.close();
  EXPECT_TRUE(server.finished());
  // The last captured frame is still the first keep-alive: a background frame does not enter the
  // capture of an earlier step.
  EXPECT_EQ(keepalive_value(keepalives.last().frame), 1111u);
}

TEST(ScriptedServer, LaterScriptsPlayOnTheSameConnection) {
  ScriptedServer server;
  server.script({accept(), send(greeting(7))});
  RawClient client{server.port()};
  EXPECT_EQ(client.read_as<ServerMessage::Greeting>().own_id, 7);
  EXPECT_TRUE(server.finished());
  // This script has no accept() and goes on with the open connection. The logout ends the standing
  // still before its 5 s are over, and close() follows.
  server.script({send(login_result(0)), stand_still(5s).until(logout()), close()});
  EXPECT_EQ(client.read_as<ServerMessage::LoginResult>().code, 0);
  client.send_c1(proto::msg::build_character_list_request());  // noted, not a failure
  client.send_c3(proto::msg::build_logout());
  EXPECT_EQ(client.read().error(), "end of file");
  EXPECT_TRUE(server.finished());
}

// No logout is sent, so it is the closed connection that ends the standing still, and the script
// still counts as passed.
TEST(ScriptedServer, StandingStillEndsWhenTheClientLeaves) {
  ScriptedServer server;
  server.script({accept(), stand_still(5s).until(logout()), close()});
  RawClient client{server.port()};
  client.send_c1(proto::msg::build_enter_world("Hero"));
  client.close();
  EXPECT_TRUE(server.finished());
}

// Passes the server builders' frames straight to the client's decoder, with no socket or cipher
// between them, so a mismatch points at the layout of one message.
TEST(ServerMessages, DecodeAsTheClientReadsThem) {
  using Created = ServerMessage::CharacterCreated;
  // In the created character the slot 3 comes before the level 1, while the builder takes the slot
  // last. The leading 1 or 0 is the result: with 0 there is no character. A world entry built
  // without figures decodes to an empty optional.
  const struct {
    ServerFrame frame;
    ServerMessage expected;
  } cases[] = {
      {greeting(0x7abc), ServerMessage::Greeting{0x7abc}},
      {login_result(6), ServerMessage::LoginResult{6}},
      {character_list({}), ServerMessage::CharacterList{}},
      {character_created({"Neo", 1, 0x40}, 3), Created{1, Created::Character{"Neo", 3, 1, 0x40, proto::msg::gbk_name_field("Neo")}}},
      {character_create_failed(0), Created{0, std::nullopt}},
      {character_deleted(1), ServerMessage::CharacterDeleted{1}},
      {world_entry({.map = 0, .x = 10, .y = 20, .direction = 7}), ServerMessage::WorldEntered{10, 20, 0, proto::msg::Facing::West, std::nullopt}},
      {character_list_return(), ServerMessage::CharacterListReturn{}},
      {keepalive_echo(0xDEADBEEF), ServerMessage::KeepAliveEcho{0xDEADBEEF}},
      {server_notice(1, "bye"), ServerMessage::ServerNotice{1, "bye"}},
      {logged_in_elsewhere_notice(0), ServerMessage::ServerNotice{0, std::string{LOGGED_IN_ELSEWHERE_TEXT}}},
      {kicked_notice(), ServerMessage::ServerNotice{1, std::string{KICKED_TEXT}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame.name);
    EXPECT_EQ(proto::msg::decode_message(c.frame.kind, c.frame.body), c.expected);
  }
}

}  // namespace
}  // namespace ovrid_client::test
