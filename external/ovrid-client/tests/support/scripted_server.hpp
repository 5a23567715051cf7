#pragma once
// A game server for session tests: it listens on 127.0.0.1 (a port the system picks), speaks real
// frames over TCP on its own thread, and plays a script of steps that reads like the conversation
// under test:
//
//   using namespace ovrid_client::test::script;
//   ScriptedServer server;
//   server.script({accept(), send(greeting()), expect(login("acc", "pw")), send(login_result(1)),
//                  expect(character_list_request()), send(character_list({{"Hero", 50, 0x20}})),
//                  expect(enter_world("Hero")), send(world_entry({.map = 0, .x = 130, .y = 130})),
//                  hold(50ms), close()});
//   ... run the client against server.port() ...
//   EXPECT_TRUE(server.finished());
//
// Every wait has a limit (Options::step_limit, or a step's within()); the first step that fails
// ends the script with a description of what came instead, and closes the connection.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "client_requests.hpp"
#include "hang_limit.hpp"
#include "ovrid_client/client/clock.hpp"
#include "server_messages.hpp"

namespace ovrid_client::ovriddec {
struct CipherContext;
}

namespace ovrid_client::test {

class ServerCrypto;

using ServerClock = std::chrono::steady_clock;

// One frame the client sent, as the server opened it.
struct Received {
  ClientFrame frame;
  std::size_t frame_size = 0;  // bytes on the wire, header included
  ServerClock::time_point at;
};

// Where an expect step puts the frame it matched, for the test to look at afterwards. Copies share
// one record, so it can be made before the script and read after it.
class Capture {
 public:
  Capture();
  void add(Received received) const;
  [[nodiscard]] std::vector<Received> all() const;
  // The frame last matched; fails the running test when there is none.
  [[nodiscard]] Received last() const;

 private:
  struct Record {
    mutable std::mutex mutex;
    std::vector<Received> frames;
  };
  std::shared_ptr<Record> record_;
};

namespace script {

// What a serve step sends back for one frame of the client, and whether it then closes.
struct Answer {
  std::vector<ServerFrame> frames;
  bool close = false;
};
using Responder = std::function<Answer(const ClientFrame&)>;

// One step of a script. Made by the functions below; within() and into() adjust it.
struct Step {
  struct Accept {};
  struct Drop {};
  struct Refuse {};
  struct Send {
    ServerFrame frame;
  };
  struct SendRaw {
    Bytes bytes;
    std::string name;
  };
  struct Expect {
    Request request;
    std::optional<Capture> capture;
  };
  struct Hold {
    std::chrono::milliseconds duration;
  };
  struct Close {};
  struct ExpectClose {};
  struct StandStill {
    std::chrono::milliseconds duration;
    std::optional<Request> until;
  };
  struct EchoKeepalive {};
  struct Reached {
    std::string mark;
  };
  struct PauseUntil {
    std::string mark;
  };
  struct Serve {
    Responder responder;
  };
  using Action = std::variant<Accept, Drop, Refuse, Send, SendRaw, Expect, Hold, Close, ExpectClose, StandStill,
                              EchoKeepalive, Reached, PauseUntil, Serve>;

  Action action;
  std::optional<std::chrono::milliseconds> limit;  // the server's step limit when absent

  // This step's own limit for what it waits for.
  [[nodiscard]] Step within(std::chrono::milliseconds wait) const;
  // An expect step that also records the frame it matched.
  [[nodiscard]] Step into(const Capture& capture) const;
  // A stand-still step that also ends when this request arrives.
  [[nodiscard]] Step until(Request request) const;
  [[nodiscard]] std::string describe() const;
};

// Waits for the next connection; a connection still open is closed first, and a listener closed by
// refuse() listens again.
[[nodiscard]] Step accept();
// Accepts the next connection and closes it at once, unanswered.
[[nodiscard]] Step drop();
// Stops listening, so connecting fails, until the next accept() or drop().
[[nodiscard]] Step refuse();
[[nodiscard]] Step send(ServerFrame frame);
// Bytes written as they are, for malformed frames.
[[nodiscard]] Step send_raw(Bytes bytes, std::string name);
// The next frame must be this request (background frames aside, see Options).
[[nodiscard]] Step expect(Request request);
// Nothing but background frames may arrive for this long.
[[nodiscard]] Step hold(std::chrono::milliseconds duration);
// Closes the connection, if one is open.
[[nodiscard]] Step close();
// The client must close the connection, sending nothing but background frames before.
[[nodiscard]] Step expect_close();
// Logs whatever arrives, answering background frames, until the client closes or the time is up.
[[nodiscard]] Step stand_still(std::chrono::milliseconds duration);
// Echoes the last keep-alive of this connection.
[[nodiscard]] Step echo_keepalive();
// Tells a test waiting in ScriptedServer::wait_reached that the script got here.
[[nodiscard]] Step reached(std::string mark);
// Waits for the test to call ScriptedServer::resume with this mark.
[[nodiscard]] Step pause_until(std::string mark);
// Answers each frame the client sends (background frames aside) with what the responder gives,
// until the client closes or an answer closes; the step's limit is the longest wait for a frame.
[[nodiscard]] Step serve(Responder responder);

}  // namespace script

// How a script (or several queued ones) ended.
struct ScriptOutcome {
  bool passed = true;
  std::string failure;                 // empty when passed
  std::vector<std::string> transcript;  // what happened, in order
};

class ScriptedServer {
 public:
  struct Options {
    // The client's key material; the server uses its inverse.
    std::shared_ptr<const ovriddec::CipherContext> context;  // this build's when empty
    std::uint16_t port = 0;                                   // on 127.0.0.1; 0 lets the system pick
    std::chrono::milliseconds step_limit = HANG_LIMIT;
    // Frames that may arrive at any time: noted and skipped while a step waits for something else.
    std::vector<script::Request> background = {script::keepalive()};
    // Answer each background keep-alive with its echo.
    bool echo_keepalives = false;
    // Answers frames that no step waits for, on the server's thread: a frame it gives an answer
    // to (none at all included) counts as background, and the answer is sent.
    std::function<std::optional<std::vector<script::ServerFrame>>(const ClientFrame&)> service;
    // Gets each transcript line as it happens, on the server's thread.
    std::function<void(std::string_view)> log;
    // The transcript and received() keep this many of the latest lines and frames.
    std::size_t kept = 10'000;
    // Stamps frames and connections with the client's time, when a test steps that itself; the
    // script's own limits stay on the steady clock.
    std::shared_ptr<const client::ClientClock> stamps;
  };

  ScriptedServer();
  explicit ScriptedServer(Options options);
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // 0 when the server could not listen (the running test has failed then).
  [[nodiscard]] std::uint16_t port() const;

  // Queues steps; they play after those queued before. Steps queued after a failure are dropped
  // until the outcome has been taken with wait() or finished().
  void script(std::vector<script::Step> steps);

  // Waits until every queued step has played or one has failed, and takes the outcome: a later
  // script plays afresh. A script still playing after `limit` counts as failed.
  [[nodiscard]] ScriptOutcome wait(std::chrono::milliseconds limit = HANG_LIMIT);
  // wait() for gtest: the failure text and the transcript when it did not pass.
  [[nodiscard]] testing::AssertionResult finished(std::chrono::milliseconds limit = HANG_LIMIT);

  // Whether the script passed reached(mark) within `limit`.
  [[nodiscard]] bool wait_reached(std::string_view mark, std::chrono::milliseconds limit = HANG_LIMIT);
  // Lets pause_until(mark) go on (now or when it comes).
  void resume(std::string_view mark);

  // The instants of every accepted connection, dropped ones included.
  [[nodiscard]] std::vector<ServerClock::time_point> connections() const;
  // Every frame the client sent, in order, across connections.
  [[nodiscard]] std::vector<Received> received() const;
  // The script's crypto, to open or build frames by hand.
  [[nodiscard]] const ServerCrypto& crypto() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovrid_client::test
