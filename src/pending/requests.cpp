/*
 * Works out how far items may move right now from the waiting requests and the snapshot's boxes
 * and trade, testing the blocking cases first so that an open trade cannot loosen them.
 */
#include "pending/requests.hpp"

namespace ovrid_gui::pending {

namespace {

bool holds_items(const std::optional<ovrid_client::world::ItemList>& box) { return box && !box->empty(); }

}  // namespace

MovePermission move_permission(const Requests& requests, const ovrid_client::client::ClientState& snapshot) {
  // Only the source of the waiting move counts: one from elsewhere into a box leaves this false.
  const bool box_move = requests.move_in_flight && (requests.move_in_flight->held.source == hand::ContainerKind::MixBox ||
                                                    requests.move_in_flight->held.source == hand::ContainerKind::TrainerBox);
  if (requests.mix_in_flight || box_move || holds_items(snapshot.chaos_box) || holds_items(snapshot.trainer_box)) {
    return MovePermission::Blocked;
  }
  return snapshot.trade ? MovePermission::TradeOpen : MovePermission::Free;
}

}  // namespace ovrid_gui::pending
