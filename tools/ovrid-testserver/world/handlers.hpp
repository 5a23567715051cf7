#pragma once
// The world's answer to each request of the client, one overload per request, grouped by the file
// that defines them. The dispatcher finds them with one visit: a request without its answer here
// does not compile.

#include "incoming_requests.hpp"
#include "world/world.hpp"

namespace ovrid_testserver {

namespace in = ovrid_client::test::incoming;

// fight.cpp: walking, fighting, skills, pick-ups, teleports, gates and the pet
[[nodiscard]] Frames on(World& world, const in::Walk& request);
[[nodiscard]] Frames on(World& world, const in::Face& request);
[[nodiscard]] Frames on(World& world, const in::Attack& request);
[[nodiscard]] Frames on(World& world, const in::SkillOnTarget& request);
[[nodiscard]] Frames on(World& world, const in::MultiHit& request);
[[nodiscard]] Frames on(World& world, const in::AreaSkill& request);
[[nodiscard]] Frames on(World& world, const in::PickUp& request);
[[nodiscard]] Frames on(World& world, const in::Teleport& request);
[[nodiscard]] Frames on(World& world, const in::GateMove& request);
[[nodiscard]] Frames on(World& world, const in::PetCommand& request);
[[nodiscard]] Frames on(World& world, const in::PetInfoRequest& request);
[[nodiscard]] Frames on(World& world, const in::AddPoint& request);

// shop.cpp: talking to NPCs, buying, selling and repairing
[[nodiscard]] Frames on(World& world, const in::NpcTalk& request);
[[nodiscard]] Frames on(World& world, const in::CloseNpc& request);
[[nodiscard]] Frames on(World& world, const in::Buy& request);
[[nodiscard]] Frames on(World& world, const in::Sell& request);
[[nodiscard]] Frames on(World& world, const in::Repair& request);

// item_moves.cpp: moving items between the bag, the warehouse, the trade and the boxes, and using them
[[nodiscard]] Frames on(World& world, const in::ItemMove& request);
[[nodiscard]] Frames on(World& world, const in::UseItem& request);
[[nodiscard]] Frames on(World& world, const in::WarehouseZen& request);
[[nodiscard]] Frames on(World& world, const in::CloseWarehouse& request);

// mix.cpp: the goblin, the trainer and the harmony NPCs
[[nodiscard]] Frames on(World& world, const in::Mix& request);
[[nodiscard]] Frames on(World& world, const in::CloseChaosMachine& request);

// trade.cpp
[[nodiscard]] Frames on(World& world, const in::TradeRequest& request);
[[nodiscard]] Frames on(World& world, const in::TradeAnswer& request);
[[nodiscard]] Frames on(World& world, const in::TradeZen& request);
[[nodiscard]] Frames on(World& world, const in::TradeOk& request);
[[nodiscard]] Frames on(World& world, const in::TradeCancel& request);

// party.cpp
[[nodiscard]] Frames on(World& world, const in::PartyRequest& request);
[[nodiscard]] Frames on(World& world, const in::PartyAnswer& request);
[[nodiscard]] Frames on(World& world, const in::PartyListRequest& request);
[[nodiscard]] Frames on(World& world, const in::PartyRemoval& request);

// guild.cpp
[[nodiscard]] Frames on(World& world, const in::GuildJoinRequest& request);
[[nodiscard]] Frames on(World& world, const in::GuildJoinAnswer& request);
[[nodiscard]] Frames on(World& world, const in::GuildMembersRequest& request);
[[nodiscard]] Frames on(World& world, const in::GuildMasterAnswer& request);
[[nodiscard]] Frames on(World& world, const in::CreateGuild& request);
[[nodiscard]] Frames on(World& world, const in::GuildInfoRequest& request);

// mail.cpp: friends and letters
[[nodiscard]] Frames on(World& world, const in::FriendListRequest& request);
[[nodiscard]] Frames on(World& world, const in::AddFriend& request);
[[nodiscard]] Frames on(World& world, const in::FriendAnswer& request);
[[nodiscard]] Frames on(World& world, const in::DeleteFriend& request);
[[nodiscard]] Frames on(World& world, const in::Letter& request);
[[nodiscard]] Frames on(World& world, const in::ReadLetter& request);
[[nodiscard]] Frames on(World& world, const in::DeleteLetter& request);
[[nodiscard]] Frames on(World& world, const in::LetterListRequest& request);

// chat.cpp: lines, whispers and the test commands
[[nodiscard]] Frames on(World& world, const in::Say& request);
[[nodiscard]] Frames on(World& world, const in::Whisper& request);

// events.cpp: the Square and the Castle
[[nodiscard]] Frames on(World& world, const in::EnterSquare& request);
[[nodiscard]] Frames on(World& world, const in::EnterCastle& request);
[[nodiscard]] Frames on(World& world, const in::EventEntryQuestion& request);

// The session's requests (the character list, entering and leaving, the update service and the
// keep-alive) are the character room's.

}  // namespace ovrid_testserver
