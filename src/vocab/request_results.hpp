#pragma once
// What the requests that walk first report: the walk to a tile, the gate part of a move through
// a gate, a talk to an NPC and a pick-up.

#include <variant>

#include "ovrid_client/client/events.hpp"
#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/movement_errors.hpp"
#include "ovrid_client/client/reply_values.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/sum_type.hpp"

namespace ovrid_gui::vocab {

struct WalkToResults {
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

  using Value = std::variant<Arrived, Failed, NoPath>;
};

struct WalkToResult : WalkToResults, ovrid_client::SumType<WalkToResults::Value> {
  using SumType::SumType;
};

struct GateMoves {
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

  using Value = std::variant<Moved, Refused, NotSent>;
};

struct GateMove : GateMoves, ovrid_client::SumType<GateMoves::Value> {
  using SumType::SumType;
};

struct TalkResults {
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

  using Value = std::variant<Answered, Refused, NotReached>;
};

struct TalkResult : TalkResults, ovrid_client::SumType<TalkResults::Value> {
  using SumType::SumType;
};

struct PickUpResults {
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

  using Value = std::variant<PickedUp, Refused, NotReached>;
};

struct PickUpResult : PickUpResults, ovrid_client::SumType<PickUpResults::Value> {
  using SumType::SumType;
};

}  // namespace ovrid_gui::vocab
