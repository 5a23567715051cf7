#include "character_room.hpp"

#include <algorithm>

#include "crowd.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
using ovrid_client::proto::FrameKind;
using ovrid_client::test::ClientFrame;

constexpr std::size_t MOST_CHARACTERS = 5;
// A create request carries the class family (a class byte's top three bits) in its high nibble,
// after the 10-byte name.
constexpr std::size_t CLASS_AT = 12;
// A refusal other than "name taken" (code 0).
constexpr std::uint8_t CREATE_REFUSED = 2;

const script::Request CREATE = script::request("create", FrameKind::C1, 0xF3, 0x01);
const script::Request DELETE = script::request("delete", FrameKind::C1, 0xF3, 0x02);
const script::Request ENTER = script::enter_world();
const script::Request LIST = script::character_list_request();
// Logout and the return to the list share their head; byte 3 is 1 for the return.
const script::Request LEAVE_OR_LOGOUT = script::logout();
constexpr std::size_t LEAVE_CHOICE_AT = 3;

const ovrid_client::proto::msg::CharacterFigures FIGURES{.experience = 0, .free_points = 0, .strength = 28,
                                                          .agility = 20, .vitality = 25, .energy = 10, .hp = 110,
                                                          .max_hp = 110, .mp = 20, .max_mp = 20, .zen = 5000,
                                                          .command = 0};

}  // namespace

CharacterRoom::CharacterRoom(std::vector<script::CharacterSpec> characters) : characters_(std::move(characters)) {}

script::Answer CharacterRoom::answer(const ClientFrame& frame) {
  const auto named = [&](const script::CharacterSpec& spec) { return spec.name == script::character_name(frame); };
  if (LIST.same_head(frame)) return {{script::character_list(characters_)}};
  if (CREATE.same_head(frame)) {
    if (frame.plain.size() <= CLASS_AT) return {};
    if (std::ranges::any_of(characters_, named)) return {{script::character_create_failed(0)}};
    if (characters_.size() >= MOST_CHARACTERS) return {{script::character_create_failed(CREATE_REFUSED)}};
    const std::uint8_t slot = static_cast<std::uint8_t>(characters_.size());
    const auto class_byte = static_cast<ovrid_client::ClassByte>((frame.plain[CLASS_AT] >> 4) << 5);
    characters_.push_back({*script::character_name(frame), 1, class_byte});
    return {{script::character_created(characters_.back(), slot)}};
  }
  if (DELETE.same_head(frame)) {
    const auto erased = std::erase_if(characters_, named);
    return {{script::character_deleted(erased > 0 ? 1 : 0)}};
  }
  if (ENTER.same_head(frame)) {
    if (!std::ranges::any_of(characters_, named)) return {};
    script::Answer entered{{script::world_entry({.map = ENTRY_MAP, .x = ENTRY_X, .y = ENTRY_Y, .direction = 1}, FIGURES)}};
    for (auto& frame : world_.enter(ENTRY_MAP, ENTRY_X, ENTRY_Y)) entered.frames.push_back(std::move(frame));
    for (auto& frame : crowd_in_view(crowd_, ENTRY_X, ENTRY_Y)) entered.frames.push_back(std::move(frame));
    return entered;
  }
  if (LEAVE_OR_LOGOUT.same_head(frame) && frame.plain.size() > LEAVE_CHOICE_AT) {
    world_.leave();
    if (frame.plain[LEAVE_CHOICE_AT] == 0x01) return {{script::character_list_return()}};
    // Like a real server, close on logout so the client need not wait for it.
    return {{}, true};
  }
  return {world_.answer(frame)};
}

}  // namespace ovrid_testserver
