// Guilds: the guild NPC's question and the founding of a guild, joining Boris's guild, taking Aria
// into ours, the member list, the guild information the client looks up, leaving and dissolving.

#include <algorithm>
#include <array>
#include <utility>

#include "party_messages.hpp"
#include "world/guild_book.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"
#include "world/social.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;

// Join answers as the wire has them: 1 accepted, 4 not a guild's master, 5 in a guild already.
constexpr std::uint8_t JOINED = 1, NOT_A_MASTER = 4, IN_A_GUILD = 5;
constexpr std::int32_t GUILD_SCORE = 1'200;

// Null when the character has no membership or the account holds no guild of that number; callers
// test for it before use.
Guild* own_guild(World& world) {
  return world.hero->guild ? world.account->guild(world.hero->guild->guild) : nullptr;
}

// Names count as online when they are the character's own or belong to a player of the world;
// other members are listed as offline.
bool online(const World& world, const std::string& name) {
  return name == world.hero->spec.name || world.player(name) != nullptr;
}

Frames member_list(World& world) {
  const Guild* guild = own_guild(world);
  if (guild == nullptr) return {};
  std::vector<script::party::GuildMemberSpec> members;
  for (const std::string& name : guild->members) {
    // The master is whoever stands first in members. Founding puts the founder there and joining
    // appends, so reordering the list would change who is shown as master.
    members.push_back({name, online(world, name), name == guild->members.front()});
  }
  return {script::party::guild_members(guild->name, GUILD_SCORE, members)};
}

// Our guild goes from every view; a guild left by its master stands no more.
Frames leave(World& world, bool dissolve) {
  Guild* guild = own_guild(world);
  if (guild == nullptr) return {};
  // Number and master flag are copied first, because the guild may be erased and the membership is
  // reset below.
  const std::uint32_t number = guild->number;
  const bool master = world.hero->guild->master;
  std::erase(guild->members, world.hero->spec.name);
  // The record goes when its master dissolves it or when nobody is left: a founder who is the only
  // member removes the guild even by plain leaving.
  if ((dissolve && master) || guild->members.empty()) std::erase_if(world.account->guilds, [&](const Guild& g) { return g.number == number; });
  world.hero->guild.reset();
  return {view::guild_left(OWN_ID)};
}

}  // namespace

Frames leave_guild(World& world) { return leave(world, false); }

Frames dissolve_guild(World& world) {
  // Without this check a member who is not the master would leave the guild through the dissolve
  // command, since leave drops the membership either way.
  if (!world.hero->guild || !world.hero->guild->master) return {};
  return leave(world, true);
}

Frames aria_asks_to_join(World& world) {
  const Guild* guild = own_guild(world);
  // Aria asks only when our character leads a guild, she is in the world and she is not a member
  // yet.
  if (guild == nullptr || !world.hero->guild->master || !world.player(ARIA) ||
      std::ranges::find(guild->members, ARIA_NAME) != guild->members.end()) {
    return {};
  }
  // Remembered so that the GuildJoinAnswer handler can match the reply to this question.
  world.asked.guild_join = ARIA;
  return {script::party::guild_join_asked(ARIA)};
}

// Accepting the master's role opens the founding form; the client reads that from this answer.
Frames on(World& world, const in::GuildMasterAnswer& request) {
  if (!request.accept || world.hero->guild) return {};
  return {script::party::guild_create_refused()};
}

Frames on(World& world, const in::CreateGuild& request) {
  auto& guilds = world.account->guilds;
  const bool taken = std::ranges::any_of(guilds, [&](const Guild& g) { return g.name == request.name; });
  if (world.hero->guild || request.name.empty() || taken) return {script::party::guild_create_refused()};
  // A number no standing guild has: guilds come and go.
  std::uint32_t number = FIRST_FOUNDED_GUILD;
  // With only guild 1 standing, max(100, 2) keeps 100; once 100 exists, the next guild gets 101.
  for (const Guild& g : guilds) number = std::max(number, g.number + 1);
  // The founder is the first member, the place member_list reads as the master's.
  guilds.push_back({number, request.name, request.mark, {world.hero->spec.name}});
  world.hero->guild = Membership{number, true};
  const std::array<view::PlayerGuildSpec, 1> own{{{OWN_ID, number, true}}};
  return {view::player_guilds(own), script::party::guild_create_ended()};
}

Frames on(World& world, const in::GuildJoinRequest& request) {
  const Player* player = world.player(request.master);
  // A name that is no player of the world gets no answer at all, unlike the refusals below, which
  // tell the client a reason.
  if (player == nullptr) return {};
  if (world.hero->guild) return {script::party::guild_join_result(IN_A_GUILD)};
  // Only Boris can take the character in; asking another player leaves guild null and is answered
  // with NOT_A_MASTER.
  Guild* guild = player->name == BORIS_NAME ? world.account->guild(GUILD_OF_BORIS) : nullptr;
  if (guild == nullptr) return {script::party::guild_join_result(NOT_A_MASTER)};
  guild->members.push_back(world.hero->spec.name);
  world.hero->guild = Membership{guild->number, false};
  const std::array<view::PlayerGuildSpec, 1> own{{{OWN_ID, guild->number, false}}};
  return {script::party::guild_join_result(JOINED), view::player_guilds(own)};
}

Frames on(World& world, const in::GuildJoinAnswer& request) {
  // Clears the pending question whatever the reply, so one question can be answered only once,
  // even if the answer is a refusal or names someone else.
  const auto asker = std::exchange(world.asked.guild_join, std::nullopt);
  Guild* guild = own_guild(world);
  // An empty asker equals no id, so an answer without a pending question finds no player and
  // changes nothing.
  const Player* player = asker == request.asker ? world.player(request.asker) : nullptr;
  if (!request.accept || guild == nullptr || player == nullptr) return {};
  guild->members.push_back(player->name);
  const std::array<view::PlayerGuildSpec, 1> joined{{{player->id, guild->number, false}}};
  Frames frames{view::player_guilds(joined)};
  // Built after the push_back above, so the list already shows the new member.
  for (auto& frame : member_list(world)) frames.push_back(std::move(frame));
  return frames;
}

Frames on(World& world, const in::GuildMembersRequest&) { return member_list(world); }

Frames on(World& world, const in::GuildInfoRequest& request) {
  // Looks through all guilds of the account, so the character need not belong to the one asked
  // about.
  const Guild* guild = world.account->guild(request.guild);
  if (guild == nullptr) return {};
  return {view::guild_info(guild->number, guild->name, guild->mark)};
}

}  // namespace ovrid_testserver
