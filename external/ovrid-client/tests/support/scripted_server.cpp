/*
 * Plays scripts of steps as a TCP server on the loopback address, so that tests can check what a
 * client sends and how it copes with answers, closures and refusals. The test's thread queues
 * steps through script(); the coroutine play() takes them one by one on the server's own thread,
 * while read_frames() decodes the client's stream into the connection's inbox, from which the
 * steps take frames. The first step that fails stores its text, closes the connection and drops
 * the rest of the script. Steps, marks, transcript and received frames are shared by the two
 * threads under one mutex; sockets and timers are worked by the server's thread while it runs.
 * After a failure, wait() or finished() has to collect the outcome before further steps are
 * accepted.
 */
#include "scripted_server.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <set>
#include <thread>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>

#include "server_crypto.hpp"

namespace ovrid_client::test {
namespace {

std::string ms(std::chrono::milliseconds d) { return std::to_string(d.count()) + " ms"; }

}  // namespace

// The record sits behind a shared_ptr, so copies of a Capture share it: the copy stored in an
// expect step by into() fills the one the test kept. This is also why add() can be const.
Capture::Capture() : record_{std::make_shared<Record>()} {}

// Called on the server's thread while the test may be reading, hence the lock here and in the
// readers, which return copies instead of references into the record.
void Capture::add(Received received) const {
  const std::lock_guard lock{record_->mutex};
  record_->frames.push_back(std::move(received));
}

std::vector<Received> Capture::all() const {
  const std::lock_guard lock{record_->mutex};
  return record_->frames;
}

Received Capture::last() const {
  const std::lock_guard lock{record_->mutex};
  // An empty record marks the test as failed but does not stop it; the caller goes on with a
  // default Received.
  if (record_->frames.empty()) {
    ADD_FAILURE() << "nothing was captured";
    return {};
  }
  return record_->frames.back();
}

namespace script {

// The modifiers work on a copy and return it, so a step kept in a variable can be reused with
// different limits.
Step Step::within(std::chrono::milliseconds wait) const {
  Step step = *this;
  step.limit = wait;
  return step;
}

Step Step::into(const Capture& capture) const {
  Step step = *this;
  if (auto* expect = std::get_if<Expect>(&step.action)) {
    expect->capture = capture;
  } else {
    // Using a modifier on the wrong kind of step is a mistake in the test: it is reported at once,
    // and the step is returned without the change.
    ADD_FAILURE() << "into() on a step that is not an expect: " << describe();
  }
  return step;
}

Step Step::until(Request request) const {
  Step step = *this;
  if (auto* still = std::get_if<StandStill>(&step.action)) {
    still->until = std::move(request);
  } else {
    ADD_FAILURE() << "until() on a step that is not a stand-still: " << describe();
  }
  return step;
}

// Names the step for failure texts. The visitor has one overload for each kind of action, so a new
// kind does not compile until it is given a name here.
std::string Step::describe() const {
  struct Describe {
    std::string operator()(const Accept&) const { return "accept"; }
    std::string operator()(const Drop&) const { return "drop a connection"; }
    std::string operator()(const Refuse&) const { return "refuse connections"; }
    std::string operator()(const Send& send) const { return "send " + send.frame.name; }
    std::string operator()(const SendRaw& send) const { return "send " + send.name; }
    std::string operator()(const Expect& expect) const { return "expect " + expect.request.name; }
    std::string operator()(const Hold& hold) const { return "hold " + ms(hold.duration); }
    std::string operator()(const Close&) const { return "close"; }
    std::string operator()(const ExpectClose&) const { return "expect the client to close"; }
    std::string operator()(const StandStill& still) const {
      return "stand still " + ms(still.duration) + (still.until ? " or until " + still.until->name : "");
    }
    std::string operator()(const EchoKeepalive&) const { return "echo the keep-alive"; }
    std::string operator()(const Reached& reached) const { return "reach " + reached.mark; }
    std::string operator()(const PauseUntil& pause) const { return "pause until " + pause.mark; }
    std::string operator()(const Serve&) const { return "serve"; }
  };
  return std::visit(Describe{}, action);
}

// The trailing empty braces in these factories leave the limit unset; run() then falls back to
// options.step_limit unless within() sets one.
Step accept() { return {Step::Accept{}, {}}; }
Step drop() { return {Step::Drop{}, {}}; }
Step refuse() { return {Step::Refuse{}, {}}; }
Step send(ServerFrame frame) { return {Step::Send{std::move(frame)}, {}}; }
Step send_raw(Bytes bytes, std::string name) { return {Step::SendRaw{std::move(bytes), std::move(name)}, {}}; }
Step expect(Request request) { return {Step::Expect{std::move(request), {}}, {}}; }
Step hold(std::chrono::milliseconds duration) { return {Step::Hold{duration}, {}}; }
Step close() { return {Step::Close{}, {}}; }
Step expect_close() { return {Step::ExpectClose{}, {}}; }
Step stand_still(std::chrono::milliseconds duration) { return {Step::StandStill{duration, {}}, {}}; }
Step echo_keepalive() { return {Step::EchoKeepalive{}, {}}; }
Step reached(std::string mark) { return {Step::Reached{std::move(mark)}, {}}; }
Step pause_until(std::string mark) { return {Step::PauseUntil{std::move(mark)}, {}}; }
Step serve(Responder responder) { return {Step::Serve{std::move(responder)}, {}}; }

}  // namespace script

namespace {

using asio::ip::tcp;
using Failure = std::optional<std::string>;
// Errors arrive as values in a tuple instead of exceptions. The races written with || depend on
// it: a failed read or write still counts as finished, so its error is returned at once and the
// timer does not go on alone.
constexpr auto use_tuple = asio::experimental::as_tuple(asio::use_awaitable);

// Lets the port keeper hold a port the system picked beside the listener, from the first listen
// on: the port is never free, so no other test's server can be given it, whatever the script does.
// A port asked for by number is not shared, so a second server on it fails as it should.
bool share_port(tcp::acceptor& socket, asio::error_code& error) {
#ifdef SO_REUSEPORT
  // Has to be set before bind, and on both sockets, for the system to let them hold the same port.
  // The return value tells whether the platform has the option; whether setting it worked is told
  // by error.
  socket.set_option(asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>{true}, error);
  return true;
#else
  (void)socket;
  (void)error;
  return false;
#endif
}

// Far enough for "as long as it takes", near enough that a timer's deadline cannot overflow.
ServerClock::time_point deadline_after(std::chrono::milliseconds wait) {
  // Caps the wait at 365 days before adding it to the clock: a limit of milliseconds::max()
  // becomes 8760 hours from now, while 500 ms stays 500 ms.
  return ServerClock::now() + std::min<std::chrono::milliseconds>(wait, std::chrono::hours(24 * 365));
}

std::string end_text(const asio::error_code& error) {
  if (error == asio::error::eof) return "closed by the client";
  // A read pending when close_connection() runs ends as aborted, and one started afterwards finds
  // a closed descriptor; both mean that this side closed.
  if (error == asio::error::operation_aborted || error == asio::error::bad_descriptor) return "closed by the server";
  return "read: " + error.message();
}

// What a connection's reader hands the script: a frame, or how the stream ended.
struct Incoming {
  std::optional<Received> frame;
  std::string ended;
};

struct Connection {
  Connection(tcp::socket connected, int connection_number)
      : socket{std::move(connected)}, notify{socket.get_executor()}, number{connection_number} {}

  // Queues first and wakes second. If no step is waiting, the cancel does nothing and the item is
  // found when next_incoming() next looks at the inbox.
  void push(Incoming item) {
    inbox.push_back(std::move(item));
    notify.cancel();
  }

  tcp::socket socket;
  asio::steady_timer notify;  // cancelled whenever something is queued, to wake the script
  std::deque<Incoming> inbox;
  // Set by next_incoming() when a step takes a keep-alive from the inbox, not when it arrives, so
  // the echo_keepalive step answers the latest one the script has got to.
  std::optional<std::uint32_t> last_keepalive;
  int number;
};

}  // namespace

// Holds the sockets, the script and the records. The coroutines run on the single thread inside
// io.run(), so they need no lock among themselves; the mutex is only for what the test's thread
// also touches.
struct ScriptedServer::Impl {
  explicit Impl(Options wanted)
      : options{std::move(wanted)},
        context{options.context ? options.context : ovriddec::make_cipher_context()},
        crypto{*context},
        endpoint{asio::ip::address_v4::loopback(), options.port} {}

  // --- run on the server's thread

  [[nodiscard]] ServerClock::time_point stamp() const {
    return options.stamps ? options.stamps->now() : ServerClock::now();
  }

  template <class Item>
  void keep(std::deque<Item>& record, Item item) {
    record.push_back(std::move(item));
    // Trims after adding, so the record holds at most options.kept items: with 3 kept, the fourth
    // push drops the first.
    if (record.size() > options.kept) record.pop_front();
  }

  // Takes the mutex itself, so it must not be called with the mutex held; it is not recursive.
  void note(std::string line) {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(ServerClock::now() - started);
    line = "[" + std::to_string(since.count()) + " ms] " + line;
    {
      const std::lock_guard lock{mutex};
      keep(transcript, line);
    }
    // Runs after the lock is released, so a log callback that asks the server for received() or
    // connections() does not deadlock.
    if (options.log) options.log(line);
  }

  asio::error_code listen() {
    asio::error_code error;
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address{true}, error);
    // Tests options.port, not endpoint: endpoint holds the chosen port after the first listen, but
    // the port was still picked by the system, so a later listen must share it again.
    if (!error && options.port == 0) keeper_beside = share_port(acceptor, error);
    if (!keeper_beside) {
      asio::error_code ignored;
      // A keeper that cannot stand beside the listener has to let go of the port first, or the
      // bind below would fail on it.
      port_keeper.close(ignored);
    }
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    // Replaces port 0 by the port the system picked. Later listens and the keeper bind to this
    // endpoint, so clients find the server at the same port after a refusal.
    if (!error) endpoint = acceptor.local_endpoint(error);
    if (!error && keeper_beside) keep_port();
    return error;
  }

  // Keeps the port bound, but not listening, while the server refuses: connecting is refused, and
  // neither another test's server nor the client's own end of a connection can take the port in the
  // meantime (on loopback a connection to a free port can even meet itself). Where the keeper cannot
  // stand beside the listener, it binds when the listener closes; when the port cannot be bound then
  // (a closed connection still holds it), it is left free.
  void keep_port() {
    // A keeper that stands beside the listener stays open from the first listen, so a refuse step
    // finds it in place.
    if (port_keeper.is_open()) return;
    asio::error_code error;
    port_keeper.open(endpoint.protocol(), error);
    if (!error && keeper_beside) share_port(port_keeper, error);
    if (!error) port_keeper.bind(endpoint, error);
    if (error) port_keeper.close(error);
  }

  // Does nothing without a connection, so steps can call it whatever the state. The reader holds
  // its own shared_ptr: it may still finish its aborted read on the Connection after the reset
  // here.
  void close_connection(std::string_view why) {
    if (!connection) return;
    asio::error_code ignored;
    connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
    connection->socket.close(ignored);
    note("connection " + std::to_string(connection->number) + " closed " + std::string{why});
    connection.reset();
  }

  // Reads the stream frame by frame until it ends or a frame cannot be opened, and queues the
  // results for the script. It runs beside the steps, so frames are recorded even while the script
  // pauses or sends.
  asio::awaitable<void> read_frames(std::shared_ptr<Connection> from) {
    for (;;) {
      Bytes frame(3);
      auto [error, n] = co_await asio::async_read(from->socket, asio::buffer(frame.data(), 2), use_tuple);
      std::size_t header = 2;
      // The length counts the whole frame, header included. It is one byte here; for C2 and C4 it
      // is two bytes, high byte first: C2 01 2C gives 0x012C = 300, of which 3 are read by then
      // and 297 are left.
      std::size_t total = frame[1];
      if (!error && (frame[0] == 0xC2 || frame[0] == 0xC4)) {
        header = 3;
        std::tie(error, n) = co_await asio::async_read(from->socket, asio::buffer(frame.data() + 2, 1), use_tuple);
        total = std::size_t{frame[1]} << 8 | frame[2];
      }
      if (!error && total > header) {
        frame.resize(total);
        std::tie(error, n) = co_await asio::async_read(from->socket, asio::buffer(frame.data() + header, total - header), use_tuple);
      }
      std::string ended;
      // A frame that cannot be opened ends the reader just like a read error, and the script sees
      // the reason as the end of the connection.
      if (error) {
        ended = end_text(error);
      } else if (auto opened = crypto.open_client_frame(frame); !opened) {
        ended = "unreadable frame: " + opened.error();
      } else {
        Received received{std::move(*opened), frame.size(), stamp()};
        note("got " + script::describe(received.frame));
        {
          const std::lock_guard lock{mutex};
          // Stores a copy, because the push below moves the frame away. Background frames are
          // recorded too, and so are those no step ever takes.
          keep(frames, received);
        }
        from->push({std::move(received), {}});
        continue;
      }
      // When the server closed the socket, close_connection() has already noted it; only other
      // endings get their own line.
      if (error != asio::error::operation_aborted && error != asio::error::bad_descriptor) {
        note("connection " + std::to_string(from->number) + " " + ended);
      }
      from->push({std::nullopt, std::move(ended)});
      co_return;
    }
  }

  // The next item of the connection, or nothing when the deadline passes first. The end of the
  // stream stays queued, so every later wait sees it too.
  asio::awaitable<std::optional<Incoming>> next_incoming(Connection& from, ServerClock::time_point deadline) {
    for (;;) {
      // The inbox is looked at before the deadline, so a frame that has already arrived is
      // delivered even when the time is up.
      if (!from.inbox.empty()) {
        Incoming item = from.inbox.front();
        if (item.frame) {
          from.inbox.pop_front();
          if (const auto value = script::keepalive_value(item.frame->frame)) from.last_keepalive = value;
        }
        co_return item;
      }
      if (ServerClock::now() >= deadline) co_return std::nullopt;
      from.notify.expires_at(deadline);
      // Ends when the deadline passes or push() cancels the timer. The result is ignored, since
      // the next turn of the loop tells the two apart.
      co_await from.notify.async_wait(use_tuple);
    }
  }

  // The bytes are only viewed, so the caller must keep them alive until this finishes: send()
  // holds them in its own frame, play() in the step. After a time-out part of them may already
  // have gone out.
  asio::awaitable<Failure> write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds limit) {
    using namespace asio::experimental::awaitable_operators;
    if (!connection) co_return "no connection";
    asio::steady_timer timer{io, limit};
    auto result = co_await (asio::async_write(connection->socket, asio::buffer(bytes.data(), bytes.size()), use_tuple) ||
                            timer.async_wait(use_tuple));
    // The result holds whichever operation finished first, and the other is cancelled: index 0 is
    // the write, index 1 the timer.
    if (result.index() == 1) co_return "not written within " + ms(limit);
    if (const auto [error, n] = std::get<0>(result); error) co_return "write: " + error.message();
    co_return std::nullopt;
  }

  asio::awaitable<Failure> send(const script::ServerFrame& message, std::chrono::milliseconds limit) {
    Bytes frame;
    switch (message.kind) {
      case proto::FrameKind::C1: frame = crypto.c1_frame(message.body); break;
      case proto::FrameKind::C2: frame = crypto.c2_frame(message.body); break;
      case proto::FrameKind::C3: frame = crypto.c3_frame(message.body); break;
      case proto::FrameKind::C4: frame = crypto.c4_frame(message.body); break;
    }
    auto failed = co_await write(frame, limit);
    if (!failed) note("sent " + message.name);
    co_return failed;
  }

  // Whether the frame is a background request; a keep-alive is echoed when so configured, and the
  // service's answers are sent.
  asio::awaitable<std::expected<bool, std::string>> background(const Received& received, std::chrono::milliseconds limit) {
    if (options.service) {
      // The service is asked first. No value passes the frame on to the background list, while an
      // empty list of answers counts as handled and sends nothing.
      if (auto answers = options.service(received.frame)) {
        for (const script::ServerFrame& answer : *answers) {
          if (auto failed = co_await send(answer, limit)) co_return std::unexpected(*failed);
        }
        co_return true;
      }
    }
    const bool listed = std::ranges::any_of(options.background, [&](const script::Request& r) { return r.same_head(received.frame); });
    // False means the frame belongs to the script, and the calling step decides whether that is a
    // failure. An unexpected value means that an answer could not be sent.
    if (!listed) co_return false;
    if (const auto value = script::keepalive_value(received.frame); value && options.echo_keepalives) {
      if (auto failed = co_await send(script::keepalive_echo(*value), limit)) co_return std::unexpected(*failed);
    }
    co_return true;
  }

  asio::awaitable<Failure> accept(std::chrono::milliseconds limit) {
    using namespace asio::experimental::awaitable_operators;
    // There is one connection at a time: accepting a new one drops the old one first.
    close_connection("by the server");
    // The acceptor is closed after a refuse step, so accepting again ends the refusal by listening
    // on the same port.
    if (!acceptor.is_open()) {
      if (const auto error = listen()) co_return "listen again: " + error.message();
    }
    tcp::socket socket{io};
    asio::steady_timer timer{io, limit};
    auto result = co_await (acceptor.async_accept(socket, use_tuple) || timer.async_wait(use_tuple));
    if (result.index() == 1) co_return "no connection within " + ms(limit);
    if (const auto [error] = std::get<0>(result); error) co_return "accept: " + error.message();
    asio::error_code ignored;
    // Turns off Nagle's algorithm, so small frames go out at once instead of waiting for earlier
    // data to be acknowledged.
    socket.set_option(tcp::no_delay{true}, ignored);
    int number = 0;
    {
      const std::lock_guard lock{mutex};
      // This list is not trimmed like the other records, because its size numbers the connections:
      // the third accept gives number 3.
      accepted.push_back(stamp());
      number = static_cast<int>(accepted.size());
    }
    connection = std::make_shared<Connection>(std::move(socket), number);
    note("connection " + std::to_string(number) + " accepted");
    asio::co_spawn(io, read_frames(connection), asio::detached);
    co_return std::nullopt;
  }

  asio::awaitable<Failure> expect(const script::Step::Expect& wanted, std::chrono::milliseconds limit) {
    if (!connection) co_return "no connection";
    // One deadline covers the whole step; background frames that arrive in between do not extend
    // it.
    const auto deadline = deadline_after(limit);
    for (;;) {
      const auto item = co_await next_incoming(*connection, deadline);
      if (!item) co_return "nothing within " + ms(limit);
      if (!item->frame) co_return "the connection ended (" + item->ended + ")";
      // Checked before the background list, so a request listed there can still be expected by
      // name. A frame with the right head but the wrong content fails the step at once; it is not
      // skipped in the hope of a better one.
      if (wanted.request.same_head(item->frame->frame)) {
        if (auto wrong = wanted.request.mismatch(item->frame->frame, crypto)) co_return wrong;
        if (wanted.capture) wanted.capture->add(*item->frame);
        co_return std::nullopt;
      }
      const auto skipped = co_await background(*item->frame, limit);
      if (!skipped) co_return skipped.error();
      if (!*skipped) co_return "got " + script::describe(item->frame->frame);
    }
  }

  // Waits out `duration`, answering background frames. Other frames fail the step unless
  // `tolerant`; the connection's end passes the step when `until_closed`, else fails it; the
  // request `until` passes it.
  asio::awaitable<Failure> wait_out(std::chrono::milliseconds duration, bool tolerant, bool until_closed,
                                    const std::optional<script::Request>& until = {}) {
    const auto deadline = deadline_after(duration);
    if (!connection) {
      // Without a connection the step is a plain delay, so a script can also hold while it
      // refuses.
      asio::steady_timer timer{io, deadline};
      co_await timer.async_wait(use_tuple);
      co_return std::nullopt;
    }
    for (;;) {
      const auto item = co_await next_incoming(*connection, deadline);
      // Running out of time is the success here, the reverse of expect(), where it is the failure.
      if (!item) co_return std::nullopt;
      if (!item->frame) {
        if (!until_closed) co_return "the connection ended (" + item->ended + ")";
        close_connection("after the client");
        co_return std::nullopt;
      }
      // The request that ends the wait is taken from the inbox and gets no answer here; replying
      // to it is up to the next steps.
      if (until && !until->mismatch(item->frame->frame, crypto)) co_return std::nullopt;
      // Answers get the usual step limit, because duration is the length of the wait and may be
      // far shorter than a write is allowed to take.
      const auto skipped = co_await background(*item->frame, options.step_limit);
      if (!skipped) co_return skipped.error();
      if (!*skipped && !tolerant) co_return "got " + script::describe(item->frame->frame);
    }
  }

  asio::awaitable<Failure> expect_close(std::chrono::milliseconds limit) {
    if (!connection) co_return "no connection";
    const auto deadline = deadline_after(limit);
    for (;;) {
      const auto item = co_await next_incoming(*connection, deadline);
      if (!item) co_return "the client did not close within " + ms(limit);
      if (!item->frame) {
        close_connection("after the client");
        co_return std::nullopt;
      }
      const auto skipped = co_await background(*item->frame, limit);
      if (!skipped) co_return skipped.error();
      if (!*skipped) co_return "got " + script::describe(item->frame->frame);
    }
  }

  asio::awaitable<Failure> serve(const script::Responder& responder, std::chrono::milliseconds limit) {
    if (!connection) co_return "no connection";
    for (;;) {
      // The deadline is set anew for each frame, so the limit bounds the silence between frames
      // and not the whole step: with 2 s, a client that sends every second is served for as long
      // as it likes.
      const auto item = co_await next_incoming(*connection, deadline_after(limit));
      if (!item) co_return "nothing within " + ms(limit);
      if (!item->frame) {
        close_connection("after the client");
        co_return std::nullopt;
      }
      const auto skipped = co_await background(*item->frame, options.step_limit);
      if (!skipped) co_return skipped.error();
      // Background frames are settled before the responder is asked, so it sees only the remaining
      // ones.
      if (*skipped) continue;
      const script::Answer answer = responder(item->frame->frame);
      for (const script::ServerFrame& frame : answer.frames) {
        if (auto failed = co_await send(frame, options.step_limit)) co_return failed;
      }
      if (answer.close) {
        close_connection("by the server");
        co_return std::nullopt;
      }
    }
  }

  // Marks stay resumed once set, so a resume() that comes before this step lets it pass at once.
  // Frames keep queueing during the pause, but background requests are not answered until a later
  // step takes them.
  asio::awaitable<Failure> pause_until(const std::string& mark, std::chrono::milliseconds limit) {
    const auto deadline = deadline_after(limit);
    for (;;) {
      {
        const std::lock_guard lock{mutex};
        if (marks_resumed.contains(mark)) co_return std::nullopt;
      }
      if (ServerClock::now() >= deadline) co_return "not resumed within " + ms(limit);
      resume_signal.expires_at(deadline);
      co_await resume_signal.async_wait(use_tuple);
    }
  }

  asio::awaitable<Failure> run(const script::Step& step) {
    using Step = script::Step;
    const auto limit = step.limit.value_or(options.step_limit);
    const auto& action = step.action;
    if (std::holds_alternative<Step::Accept>(action)) co_return co_await accept(limit);
    if (std::holds_alternative<Step::Drop>(action)) {
      auto failed = co_await accept(limit);
      // Harmless when the accept failed, as there is no connection to close then; the failure is
      // still returned.
      close_connection("by the server at once");
      co_return failed;
    }
    if (std::holds_alternative<Step::Refuse>(action)) {
      close_connection("by the server");
      asio::error_code ignored;
      acceptor.close(ignored);
      // Comes after the acceptor is closed, because a keeper that cannot share the port can only
      // bind once the listener has let go of it.
      keep_port();
      note("refusing connections");
      co_return std::nullopt;
    }
    if (const auto* message = std::get_if<Step::Send>(&action)) co_return co_await send(message->frame, limit);
    if (const auto* raw = std::get_if<Step::SendRaw>(&action)) {
      auto failed = co_await write(raw->bytes, limit);
      if (!failed) note("sent " + raw->name);
      co_return failed;
    }
    if (const auto* wanted = std::get_if<Step::Expect>(&action)) co_return co_await expect(*wanted, limit);
    // The same wait as a stand-still but strict: an unexpected frame or the end of the connection
    // fails it.
    if (const auto* hold = std::get_if<Step::Hold>(&action)) co_return co_await wait_out(hold->duration, false, false);
    if (std::holds_alternative<Step::Close>(action)) {
      close_connection("by the server");
      co_return std::nullopt;
    }
    if (std::holds_alternative<Step::ExpectClose>(action)) co_return co_await expect_close(limit);
    if (const auto* still = std::get_if<Step::StandStill>(&action)) {
      co_return co_await wait_out(still->duration, true, true, still->until);
    }
    if (std::holds_alternative<Step::EchoKeepalive>(action)) {
      if (!connection || !connection->last_keepalive) co_return "no keep-alive to echo";
      co_return co_await send(script::keepalive_echo(*connection->last_keepalive), limit);
    }
    if (const auto* reached = std::get_if<Step::Reached>(&action)) {
      {
        const std::lock_guard lock{mutex};
        marks_reached.insert(reached->mark);
      }
      changed.notify_all();
      co_return std::nullopt;
    }
    if (const auto* serving = std::get_if<Step::Serve>(&action)) co_return co_await serve(serving->responder, limit);
    // Whatever is left must be a pause. A new kind of step without a branch above would make
    // std::get throw, which the handler in script() turns into a failure of the script.
    co_return co_await pause_until(std::get<Step::PauseUntil>(action).mark, limit);
  }

  // Takes each step out under the lock but runs it without the lock, since the steps lock the
  // mutex themselves for notes, records and marks.
  asio::awaitable<void> play() {
    for (;;) {
      script::Step step;
      std::size_t number = 0;
      {
        const std::lock_guard lock{mutex};
        if (steps.empty()) {
          // Cleared under the same lock that found the queue empty: script() either adds its steps
          // before this check or sees that nothing is playing and starts anew, so no steps are
          // left behind.
          playing = false;
          changed.notify_all();
          co_return;
        }
        step = std::move(steps.front());
        steps.pop_front();
        number = ++step_number;
        current_step = step.describe();
      }
      if (auto failed = co_await run(step)) {
        const std::string text = "step " + std::to_string(number) + " (" + step.describe() + "): " + *failed;
        note("failed: " + text);
        // Closing tells the client that the script is over, so it does not wait for answers that
        // will not come.
        close_connection("by the server");
        const std::lock_guard lock{mutex};
        failure = text;
        // With the queue empty, the next turn of the loop ends the play and wakes wait().
        steps.clear();
      }
    }
  }

  Options options;
  std::shared_ptr<const ovriddec::CipherContext> context;
  // Must stay below context, from which it is constructed; members are initialised in the order of
  // their declaration.
  ServerCrypto crypto;
  ServerClock::time_point started = ServerClock::now();

  // The io_context outlives everything that uses it.
  asio::io_context io;
  // Keeps io.run() from returning while no script is playing, so the thread is still there for the
  // next one.
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  tcp::acceptor acceptor{io};
  tcp::acceptor port_keeper{io};  // bound, never listening
  bool keeper_beside = false;     // the keeper holds the port beside the listener
  tcp::endpoint endpoint;
  std::shared_ptr<Connection> connection;
  // Serves as a signal, not a clock: resume() cancels it to wake pause_until().
  asio::steady_timer resume_signal{io};
  std::thread thread;

  // Shared with the test's thread, under the mutex.
  mutable std::mutex mutex;
  // Signalled when a script ends and when a mark is reached.
  std::condition_variable changed;
  std::deque<script::Step> steps;
  bool playing = false;
  std::size_t step_number = 0;
  std::string current_step;
  std::optional<std::string> failure;
  std::deque<std::string> transcript;
  // The transparent std::less<> lets the sets be searched with a string_view without building a
  // string.
  std::set<std::string, std::less<>> marks_reached;
  std::set<std::string, std::less<>> marks_resumed;
  std::vector<ServerClock::time_point> accepted;
  std::deque<Received> frames;
};

ScriptedServer::ScriptedServer() : ScriptedServer(Options{}) {}

ScriptedServer::ScriptedServer(Options options) : impl_{std::make_unique<Impl>(std::move(options))} {
  // Listens before the thread starts, so the port is known when the constructor returns and a
  // client can connect even before the script accepts.
  if (const auto error = impl_->listen()) {
    ADD_FAILURE() << "scripted server cannot listen on port " << impl_->endpoint.port() << ": " << error.message();
    // A port of 0 shows the failed listen to the test. The thread is started all the same, so the
    // destructor can join it.
    impl_->endpoint.port(0);
  }
  impl_->thread = std::thread{[impl = impl_.get()] { impl->io.run(); }};
}

ScriptedServer::~ScriptedServer() {
  // Stops without waiting for the script, which is abandoned where it stands. The sockets are
  // touched only after the join, when no other thread uses them.
  impl_->io.stop();
  impl_->thread.join();
  asio::error_code ignored;
  impl_->acceptor.close(ignored);
  if (impl_->connection) impl_->connection->socket.close(ignored);
}

std::uint16_t ScriptedServer::port() const { return impl_->endpoint.port(); }

void ScriptedServer::script(std::vector<script::Step> steps) {
  const std::lock_guard lock{impl_->mutex};
  // After a failure further steps are dropped until wait() has reported it, so the rest of a test
  // cannot play on from a broken state.
  if (impl_->failure) return;
  impl_->steps.insert(impl_->steps.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
  // A running play() picks up the added steps itself; a second one would compete for the same
  // connection.
  if (impl_->playing) return;
  // Set here and not in play(), so a wait() that follows at once does not mistake the script for
  // finished before the server's thread has begun it.
  impl_->playing = true;
  asio::co_spawn(impl_->io, impl_->play(), [impl = impl_.get()](std::exception_ptr thrown) {
    // On a normal end play() has already cleared the state. An exception skips that, so it is done
    // here, or wait() would run to its limit without the reason.
    if (!thrown) return;
    std::string text = "the script threw";
    try {
      std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
      text += std::string{": "} + e.what();
    } catch (...) {
    }
    const std::lock_guard lock{impl->mutex};
    impl->failure = text;
    impl->steps.clear();
    impl->playing = false;
    impl->changed.notify_all();
  });
}

ScriptOutcome ScriptedServer::wait(std::chrono::milliseconds limit) {
  std::unique_lock lock{impl_->mutex};
  const bool done = impl_->changed.wait_for(lock, limit, [&] { return !impl_->playing; });
  ScriptOutcome outcome{true, {}, {impl_->transcript.begin(), impl_->transcript.end()}};
  // A time-out reports the current step but resets nothing: the script plays on, and a later
  // wait() can still collect its outcome.
  if (!done) {
    outcome.passed = false;
    outcome.failure = "still at step " + std::to_string(impl_->step_number) + " (" + impl_->current_step + ") after " + ms(limit);
    return outcome;
  }
  if (impl_->failure) {
    outcome.passed = false;
    outcome.failure = *impl_->failure;
  }
  // Collecting the outcome clears the failure and restarts the step count for the next script. The
  // transcript is kept, so later outcomes also show earlier lines.
  impl_->failure.reset();
  impl_->step_number = 0;
  return outcome;
}

// Wraps wait() for EXPECT_TRUE and ASSERT_TRUE, adding the transcript to the message on failure;
// like wait(), it resets the outcome.
testing::AssertionResult ScriptedServer::finished(std::chrono::milliseconds limit) {
  const ScriptOutcome outcome = wait(limit);
  if (outcome.passed) return testing::AssertionSuccess();
  auto result = testing::AssertionFailure() << outcome.failure << "\ntranscript:";
  for (const std::string& line : outcome.transcript) result << "\n  " << line;
  return result;
}

bool ScriptedServer::wait_reached(std::string_view mark, std::chrono::milliseconds limit) {
  std::unique_lock lock{impl_->mutex};
  // Reached marks are not removed, so this returns at once for a mark the script has already
  // passed.
  return impl_->changed.wait_for(lock, limit, [&] { return impl_->marks_reached.contains(mark); });
}

void ScriptedServer::resume(std::string_view mark) {
  {
    const std::lock_guard lock{impl_->mutex};
    impl_->marks_resumed.emplace(mark);
  }
  // The mark is stored first and the cancel then runs on the server's thread. pause_until() does
  // not suspend between its check and its wait, so the cancel cannot fall between them and be
  // lost.
  asio::post(impl_->io, [impl = impl_.get()] { impl->resume_signal.cancel(); });
}

std::vector<ServerClock::time_point> ScriptedServer::connections() const {
  const std::lock_guard lock{impl_->mutex};
  return impl_->accepted;
}

// Returns a copy of the latest frames from all connections, at most options.kept, oldest first.
std::vector<Received> ScriptedServer::received() const {
  const std::lock_guard lock{impl_->mutex};
  return {impl_->frames.begin(), impl_->frames.end()};
}

const ServerCrypto& ScriptedServer::crypto() const { return impl_->crypto; }

}  // namespace ovrid_client::test
