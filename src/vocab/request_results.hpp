#pragma once
// What the requests that walk first report: the walk to a tile, the gate part of a move through
// a gate, a talk to an NPC and a pick-up.

#include <variant>

#include "ovrid_client/client/events.hpp"
#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/movement_errors.hpp"
#include "ovrid_client/client/reply_values.hpp"
#include "ovrid_client/region/tile_pos.hpp"

namespace ovrid_gui::vocab {

struct WalkToResult {
  // Where the character stands at the end.
  struct Arrived {
    ovrid_client::region::TilePos tile;
    friend bool operator==(const Arrived&, const Arrived&) = default;
  };
  struct Failed {
    ovrid_client::client::WalkError error;
    friend bool operator==(const Failed&, const Failed&) = default;
  };
  // The path search found nothing; no walk was sent.
  struct NoPath {
    friend bool operator==(const NoPath&, const NoPath&) = default;
  };

  std::variant<Arrived, Failed, NoPath> v;
  friend bool operator==(const WalkToResult&, const WalkToResult&) = default;
};

struct GateMove {
  struct Moved {
    friend bool operator==(const Moved&, const Moved&) = default;
  };
  struct Refused {
    ovrid_client::client::MoveGateError error;
    friend bool operator==(const Refused&, const Refused&) = default;
  };
  struct NotSent {
    friend bool operator==(const NotSent&, const NotSent&) = default;
  };

  std::variant<Moved, Refused, NotSent> v;
  friend bool operator==(const GateMove&, const GateMove&) = default;
};

struct TalkResult {
  struct Answered {
    ovrid_client::client::NpcTalkAnswer answer;
    friend bool operator==(const Answered&, const Answered&) = default;
  };
  struct Refused {
    ovrid_client::client::NpcError error;
    friend bool operator==(const Refused&, const Refused&) = default;
  };
  // The walk to the NPC was superseded; no talk went out.
  struct NotReached {
    friend bool operator==(const NotReached&, const NotReached&) = default;
  };

  std::variant<Answered, Refused, NotReached> v;
  friend bool operator==(const TalkResult&, const TalkResult&) = default;
};

struct PickUpResult {
  struct PickedUp {
    ovrid_client::client::PickedUp what;
    friend bool operator==(const PickedUp&, const PickedUp&) = default;
  };
  struct Refused {
    ovrid_client::client::PickUpError error;
    friend bool operator==(const Refused&, const Refused&) = default;
  };
  // The walk to the item was superseded; no pick-up went out.
  struct NotReached {
    friend bool operator==(const NotReached&, const NotReached&) = default;
  };

  std::variant<PickedUp, Refused, NotReached> v;
  friend bool operator==(const PickUpResult&, const PickUpResult&) = default;
};

}  // namespace ovrid_gui::vocab
