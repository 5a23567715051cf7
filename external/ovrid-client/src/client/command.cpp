/*
 * Gives a command its display name and answers a command that no session can serve. Both work from
 * the active alternative of the command's variant: the name goes by its index, the answer by its
 * type. The runner uses the second between sessions, so a caller hears back at once instead of
 * waiting for the next connection.
 */
#include "ovrid_client/client/command.hpp"

#include <array>
#include <expected>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ovrid_client::client {

namespace {

// The order must follow the alternatives of the command's variant, because the index picks the
// name. Too many names fail to compile, but too few only leave empty names at the end.
constexpr std::array<std::string_view, ClientCommand::kind_count> COMMAND_NAMES{
    "EnterWorld", "DeleteCharacter", "LeaveToCharacterList", "CreateCharacter", "Walk", "Say", "Whisper",
    "Face", "Attack", "OpenShop", "TalkToNpc", "EnterCastle", "EnterSquare", "AskEventEntry", "Buy", "CloseNpc",
    "Sell", "MoveInInventory", "OpenWarehouse", "StoreInWarehouse", "CloseWarehouse", "WarehouseZen",
    "MoveItem", "OpenChaosMachine", "PutInChaosMachine", "ChaosMix", "CloseChaosMachine", "OpenTrainer",
    "TalkToMixingNpc", "Repair", "RestorePets", "PutInTrainer", "RevivePet", "CloseTrainer", "TradeRequest",
    "TradeAnswer", "MoveTradeItem", "TradeZen", "TradeOk", "TradeCancel", "GuildMasterAnswer", "CreateGuild",
    "GuildJoinRequest", "GuildJoinAnswer", "GuildMembers", "PartyRequest", "PartyAnswer", "Teleport",
    "FriendList", "AddFriend", "FriendAnswer", "DeleteFriend", "LetterList", "ReadLetter", "DeleteLetter",
    "SendLetter", "UseItem", "UseItemOn", "PickUp", "AddPoint", "MoveGate", "AskUpdate", "FetchUpdate",
    "CastBuff", "CastSelfSkill", "Summon", "PartyList", "LeaveParty", "KickPartyMember", "PetCommand", "Halt",
    "Quit",
};

}  // namespace

std::string_view command_name(const ClientCommand& command) { return COMMAND_NAMES[command.value.index()]; }

void refuse_without_session(ClientCommand command) {
  std::visit(
      [](auto& variant) {
        using Command = std::remove_cvref_t<decltype(variant)>;
        // Halt gets its success answer even without a session, and Quit gets none: the runner
        // tests for Quit before it calls this.
        if constexpr (std::is_same_v<Command, ClientCommand::Halt>) {
          variant.reply.send(HaltAcknowledged{});
        } else if constexpr (!std::is_same_v<Command, ClientCommand::Quit>) {
          // Every family's first variant is the refusal of a state that cannot serve it.
          using Error = typename Command::Error;
          // Kind{} is the enumerator with value zero, so reordering an error enum changes what
          // callers hear. The lost-reply error of a request relies on the same rule.
          const Error refusal{typename Error::Kind{}};
          variant.reply.send(std::unexpected(refusal));
        }
      },
      command.value);
}

}  // namespace ovrid_client::client
