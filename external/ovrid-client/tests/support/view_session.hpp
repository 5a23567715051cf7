#pragma once
// A world session that plays a few server messages and reports what the client made of them:
// the snapshot after the messages and the events they raised. Chat markers close the setup and
// the messages, so "nothing happened" can be told apart from "not yet handled".

#include <memory>
#include <string_view>
#include <vector>

#include "ovrid_client/client/clock.hpp"
#include "ovrid_client/client/events.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "server_messages.hpp"
#include "session_support.hpp"
#include "world_session.hpp"

namespace ovrid_client::test {

inline constexpr std::string_view SETUP_DONE = "setup done";
inline constexpr std::string_view MESSAGES_DONE = "messages done";

struct ViewOutcome {
  client::Snapshot snapshot;
  std::vector<client::ClientEvent> events;  // raised by the messages, markers left out
  bool finished = false;                    // the script played to its end
};

// Enters the world, sends `setup`, a marker, `messages` and another marker. Without a clock the
// client runs on one that stands still, so no deadline of the login or the world runs out.
[[nodiscard]] ViewOutcome play_view(const std::vector<script::ServerFrame>& setup,
                                    const std::vector<script::ServerFrame>& messages, const WorldStart& start = {},
                                    std::shared_ptr<client::ClientClock> clock = nullptr);

// The events after the chat marker `from` and before the chat marker `to`.
[[nodiscard]] std::vector<client::ClientEvent> events_between(const std::vector<client::ClientEvent>& events,
                                                              std::string_view from, std::string_view to);

// Waits until the client has shown the chat marker `text`.
[[nodiscard]] bool wait_marker(TestClient& client, std::string_view text);

}  // namespace ovrid_client::test
