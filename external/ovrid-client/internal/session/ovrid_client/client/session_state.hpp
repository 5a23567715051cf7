#pragma once
// The protocol state of one connection. Each state carries what it waits with; InWorld owns the
// world state and its pending replies, which go with it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/client/pending_cast.hpp"
#include "ovrid_client/client/pending_reply.hpp"
#include "ovrid_client/client/replies.hpp"
#include "ovrid_client/client/session_errors.hpp"
#include "ovrid_client/client/timings.hpp"
#include "ovrid_client/client/walk_state.hpp"
#include "ovrid_client/proto/msg/session_records.hpp"
#include "ovrid_client/sum_type.hpp"
#include "ovrid_client/world/world.hpp"

namespace ovrid_client::client {

using CharacterEntries = std::vector<proto::msg::CharacterEntry>;

// The create or delete that Editing waits for.
struct CharacterEdit {
  struct Delete {
    std::string name;
    ReplySender<void, DeleteCharacterError> reply;
  };
  struct Create {
    ReplySender<proto::msg::CharacterEntry, CreateCharacterError> reply;
  };
  std::variant<Delete, Create> value;
};

struct SessionStateKinds {
  struct AwaitGreeting {};
  struct AwaitAuth {};
  struct AwaitCharList {
    std::optional<std::string> just_created;  // a character the session created itself
  };
  struct ChoosingCharacter {
    CharacterEntries characters;
  };
  struct Editing {
    CharacterEntries characters;
    CharacterEdit edit;
    std::optional<std::string> notice;  // the last server notice during the edit
  };
  struct AwaitCreate {
    std::string name;
  };
  struct AwaitEnter {
    std::string name;
    std::uint16_t level = 0;
    ClassByte class_byte = 0;
  };
  struct InWorld {
    std::unique_ptr<world::World> world;
    PendingReplies pending;
    std::optional<WalkState> walk;  // none while the character stands
    std::optional<PendingCast> cast;
    RecentCasts recent_casts;
  };
  struct Leaving {};

  using Value = std::variant<AwaitGreeting, AwaitAuth, AwaitCharList, ChoosingCharacter, Editing, AwaitCreate,
                             AwaitEnter, InWorld, Leaving>;
};

// The alternatives above, as one value.
class SessionState : public SessionStateKinds, public SumType<SessionStateKinds::Value> {
 public:
  using SumType::SumType;
  // Defined in units of their own: the variant's copy, move and destruction over every alternative are
  // among the heaviest instantiations of the build, and most units only pass the value on.
  SessionState(SessionState&& other) noexcept;
  SessionState& operator=(SessionState&& other) noexcept;
  ~SessionState();

  // The variant's name, as time-out texts show it.
  [[nodiscard]] std::string_view name() const;
  // How long the state may last; none for the states that wait on the user.
  [[nodiscard]] std::optional<Timings::Duration> deadline(const Timings& timings) const;
  // Whether the keep-alives run: at the character list and in the world.
  [[nodiscard]] bool keeps_alive() const;
};

}  // namespace ovrid_client::client
