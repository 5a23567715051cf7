// The mixing windows: the chaos machine, the mixing NPCs and the trainer.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<void, NpcError> Client::open_chaos_machine(ObjectId npc) {
  return request(ClientCommand::OpenChaosMachine{{}, npc});
}

// The slot numbers alone do not say which way the item goes; direction does. The wrappers
// put_into_chaos_machine, take_from_chaos_machine and move_in_chaos_machine each fix one
// direction.
Request<void, MoveItemError> Client::put_in_chaos_machine(std::uint8_t from, std::uint8_t to, BoxMove direction) {
  return request(ClientCommand::PutInChaosMachine{{}, from, to, direction});
}

// Failure is an NpcError, while the item moves of the same window fail with MoveItemError, so
// callers handle two error types.
Request<MixAnswer, NpcError> Client::chaos_mix(std::uint8_t mix_kind) {
  return request(ClientCommand::ChaosMix{{}, mix_kind});
}

Request<void, NpcError> Client::close_chaos_machine() { return request(ClientCommand::CloseChaosMachine{}); }

Request<MixingNpcAnswer, NpcError> Client::talk_to_mixing_npc(ObjectId npc) {
  return request(ClientCommand::TalkToMixingNpc{{}, npc});
}

Request<void, NpcError> Client::open_trainer(ObjectId npc) { return request(ClientCommand::OpenTrainer{{}, npc}); }

// The trainer's counterpart of put_in_chaos_machine, with the same arguments but its own command;
// the window is chosen by the method called, not by an argument.
Request<void, MoveItemError> Client::put_in_trainer(std::uint8_t from, std::uint8_t to, BoxMove direction) {
  return request(ClientCommand::PutInTrainer{{}, from, to, direction});
}

// Gives the same answer type as chaos_mix, so one handler can read both results.
Request<MixAnswer, NpcError> Client::revive_pet(std::uint8_t mix_kind) {
  return request(ClientCommand::RevivePet{{}, mix_kind});
}

Request<void, NpcError> Client::restore_pets(bool slot_choice) {
  return request(ClientCommand::RestorePets{{}, slot_choice});
}

// Closes only through the trainer's command; the chaos machine has its own in close_chaos_machine.
Request<void, NpcError> Client::close_trainer() { return request(ClientCommand::CloseTrainer{}); }

// Easy to confuse with put_in_chaos_machine, which takes the direction as an argument:
// put_into_chaos_machine(12, 0) becomes put_in_chaos_machine(12, 0, BoxMove::In).
Request<void, MoveItemError> Client::put_into_chaos_machine(std::uint8_t from, std::uint8_t to) {
  return put_in_chaos_machine(from, to, BoxMove::In);
}

// The source still comes first: from is the slot the item leaves, to the slot it lands in.
Request<void, MoveItemError> Client::take_from_chaos_machine(std::uint8_t from, std::uint8_t to) {
  return put_in_chaos_machine(from, to, BoxMove::Out);
}

Request<void, MoveItemError> Client::move_in_chaos_machine(std::uint8_t from, std::uint8_t to) {
  return put_in_chaos_machine(from, to, BoxMove::Within);
}

// Same pattern as for the chaos machine: put_into_trainer(12, 0) becomes put_in_trainer(12, 0,
// BoxMove::In).
Request<void, MoveItemError> Client::put_into_trainer(std::uint8_t from, std::uint8_t to) {
  return put_in_trainer(from, to, BoxMove::In);
}

Request<void, MoveItemError> Client::take_from_trainer(std::uint8_t from, std::uint8_t to) {
  return put_in_trainer(from, to, BoxMove::Out);
}

// Within keeps the item in the trainer's window, so both slots count there.
Request<void, MoveItemError> Client::move_in_trainer(std::uint8_t from, std::uint8_t to) {
  return put_in_trainer(from, to, BoxMove::Within);
}

}  // namespace ovrid_client::client
