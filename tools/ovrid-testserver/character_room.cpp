/*
 * Turns each client frame into the frames to send back, by reading it into a typed request and
 * choosing a branch for that type at compile time. Requests about the character list change the
 * account's heroes here, while those no branch names go to the scripted world. The world works on
 * the same account, so the hero leaves it before the list of heroes changes.
 */
#include "character_room.hpp"

#include <algorithm>
#include <type_traits>

#include "crowd.hpp"
#include "messenger_messages.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace in = ovrid_client::test::incoming;
using ovrid_client::test::ClientFrame;

constexpr std::size_t MOST_CHARACTERS = 5;
// A refusal other than "name taken" (code 0).
constexpr std::uint8_t NAME_TAKEN = 0;
constexpr std::uint8_t CREATE_REFUSED = 2;
constexpr std::uint8_t ENTRY_DIRECTION = 1;
constexpr std::uint8_t BUILD_GONE = 1;

ovrid_client::proto::msg::CharacterFigures figures_of(const Hero& hero) {
  const Figures& f = hero.figures;
  return {.experience = f.experience, .free_points = f.free_points, .strength = f.strength, .agility = f.agility,
          .vitality = f.vitality, .energy = f.energy, .hp = f.hp, .max_hp = f.max_hp, .mp = f.mp, .max_mp = f.max_mp,
          .zen = hero.zen, .command = f.command};
}

}  // namespace

// The class declares account_ before world_, so the account exists when the world is built on it;
// that order must stay.
CharacterRoom::CharacterRoom(const std::vector<script::CharacterSpec>& characters) : account_(new_account(characters)) {}

std::vector<script::CharacterSpec> CharacterRoom::characters() const {
  std::vector<script::CharacterSpec> specs;
  for (const Hero& hero : account_.heroes) specs.push_back(hero.spec);
  return specs;
}

// A frame that cannot be read as a request gets an empty answer.
script::Answer CharacterRoom::answer(const ClientFrame& frame) {
  const auto request = in::read(frame);
  if (!request) return {};
  auto& heroes = account_.heroes;
  return std::visit(
      [&](const auto& asked) -> script::Answer {
        using R = std::decay_t<decltype(asked)>;
        if constexpr (std::is_same_v<R, in::CharacterListRequest>) {
          return {{script::character_list(characters())}};
        } else if constexpr (std::is_same_v<R, in::CreateCharacter>) {
          // The name is tested before the room left, so a taken name in a full account is reported
          // as taken.
          if (account_.hero(asked.name)) return {{script::character_create_failed(NAME_TAKEN)}};
          if (heroes.size() >= MOST_CHARACTERS) return {{script::character_create_failed(CREATE_REFUSED)}};
          // The world was entered with a reference into heroes, so it is left before that list
          // changes.
          world_.leave();
          // The class number sits in the top three bits: class 1 becomes 0x20, class 2 becomes
          // 0x40.
          const auto class_byte = static_cast<ovrid_client::ClassByte>(asked.class_number << 5);
          heroes.push_back(new_hero({asked.name, 1, class_byte}));
          // The new hero is last, so its slot is the size less one: the third gets slot 2.
          return {{script::character_created(heroes.back().spec, static_cast<std::uint8_t>(heroes.size() - 1))}};
        } else if constexpr (std::is_same_v<R, in::DeleteCharacter>) {
          world_.leave();
          const auto erased = std::erase_if(heroes, [&](const Hero& h) { return h.spec.name == asked.name; });
          return {{script::character_deleted(erased > 0 ? 1 : 0)}};
        } else if constexpr (std::is_same_v<R, in::EnterWorld>) {
          Hero* hero = account_.hero(asked.name);
          // A name the account does not hold gets no frames at all.
          if (hero == nullptr) return {};
          script::Answer entered{{script::world_entry(
              {.map = ENTRY_MAP, .x = ENTRY_X, .y = ENTRY_Y, .direction = ENTRY_DIRECTION}, figures_of(*hero))}};
          // The entry frame stays first; the world's own figures follow it, then the crowd.
          for (auto& sent : world_.enter(*hero, ENTRY_MAP, ENTRY_X, ENTRY_Y)) entered.frames.push_back(std::move(sent));
          for (auto& sent : crowd_in_view(crowd_, ENTRY_X, ENTRY_Y)) entered.frames.push_back(std::move(sent));
          return entered;
        } else if constexpr (std::is_same_v<R, in::LeaveToCharacterList>) {
          world_.leave();
          return {{script::character_list_return()}};
        } else if constexpr (std::is_same_v<R, in::Logout>) {
          world_.leave();
          // Like a real server, close on logout so the client need not wait for it.
          return {{}, true};
        } else if constexpr (std::is_same_v<R, in::UpdateQuery>) {
          // With no update service nothing is new, and every part asked for is of a build that is gone.
          return {{script::update_nothing_new()}};
        } else if constexpr (std::is_same_v<R, in::UpdateChunkRequest>) {
          // The build and offset asked for go back with no data.
          return {{script::update_chunk(BUILD_GONE, asked.build, asked.offset, {})}};
        } else {
          return {world_.answer(asked)};
        }
      },
      *request);
}

}  // namespace ovrid_testserver
