/*
 * Pins down the order, display text and comparison rules of the client's error families, and the
 * short words for classes and stats. The large table test hands one list per family to a shared
 * helper, which ties a row's position to the variant's index and the list's length to the family's
 * variant count. Later tests build on that order: they check which variants open and close a
 * family, how payloads print in their other forms, and when two errors are equal. Everything works
 * on plain values, with no client, queue or clock involved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ovrid_client/client/client_error.hpp"
#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/movement_errors.hpp"
#include "ovrid_client/client/session_errors.hpp"
#include "ovrid_client/client/social_errors.hpp"
#include "ovrid_client/client/word_forms.hpp"

namespace ovrid_client::client {
namespace {

using namespace std::chrono_literals;
using data::GuildNameError;

// Every variant of a family in its fixed order, each with its display text. The row's position
// must be the variant's index, and the table must list every variant.
template <class Error>
void expect_family(std::string_view family, std::vector<std::pair<Error, std::string_view>> rows) {
  // An EXPECT and not an ASSERT, so a wrong count still lets the loop report which row is out of
  // place. A variant added to a family without a row here fails on this line.
  EXPECT_EQ(rows.size(), Error::kind_count) << family << " lists " << rows.size() << " variants";
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const auto& [error, text] = rows[index];
    // With WalkError, for example, blocked(...) is the fourth row, so its kind must be 3. Swapping
    // two variants in the enum fails both of their rows even though the texts still match.
    EXPECT_EQ(static_cast<std::size_t>(error.kind()), index) << family << " row " << index << " out of order";
    EXPECT_EQ(error.to_string(), text) << family << " variant " << index;
  }
}

// The error type is spelled out in every call because it cannot be deduced from a braced list. A
// row's first part is either a bare kind, which converts to the error, or the result of a factory
// such as blocked(...) for variants that carry data. Adding or moving a variant means changing the
// same place in the list here.
TEST(ReplyErrors, EveryVariantInOrderWithItsText) {
  expect_family<EnterError>("EnterError", {
      {EnterError::NotChoosing, "not choosing a character"},
      {EnterError::NoSuchCharacter, "no such character on the account"},
      {EnterError::ClientStopped, "client stopped"},
  });
  // Refused is shown with the server's text here; the bare form, which prints just "refused", is
  // covered in PayloadForms.
  expect_family<DeleteCharacterError>("DeleteCharacterError", {
      {DeleteCharacterError::NotAtCharacterList, "not at the character list"},
      {DeleteCharacterError::NoSuchCharacter, "no such character on the account"},
      {DeleteCharacterError::refused("character is in a guild"), "refused: character is in a guild"},
      {DeleteCharacterError::NoAnswer, "no answer"},
      {DeleteCharacterError::ClientStopped, "client stopped"},
  });
  expect_family<StateError>("StateError", {
      {StateError::NotInWorld, "not in the world"},
      {StateError::ClientStopped, "client stopped"},
  });
  // bad_name puts "bad name: " before the text of the NameError it holds, so a change to that
  // inner text changes this row too.
  expect_family<CreateCharacterError>("CreateCharacterError", {
      {CreateCharacterError::NotAtCharacterList, "not at the character list"},
      {CreateCharacterError::bad_name(proto::NameError::AllDigits), "bad name: is all digits"},
      {CreateCharacterError::SlotsFull, "all character slots are taken"},
      {CreateCharacterError::NameTaken, "name taken"},
      {CreateCharacterError::Refused, "refused"},
      {CreateCharacterError::NoAnswer, "no answer"},
      {CreateCharacterError::ClientStopped, "client stopped"},
  });
  // blocked takes the step, then x and y: blocked(3, 120, 45) prints step 3 and the tile (120,45).
  // no_terrain carries the map number, and interrupted carries its cause.
  expect_family<WalkError>("WalkError", {
      {WalkError::NotInWorld, "not in the world"},
      {WalkError::NoSteps, "no steps"},
      {WalkError::no_terrain(7), "no terrain for map 7"},
      {WalkError::blocked(3, 120, 45), "step 3 hits blocked (120,45)"},
      {WalkError::interrupted(WalkError::Interruption::Relocated), "interrupted: relocated"},
      {WalkError::Superseded, "superseded by a newer walk"},
      {WalkError::Dead, "dead"},
      {WalkError::HeldInPlace, "held in place"},
      {WalkError::ClientStopped, "client stopped"},
  });
  // too_long is given only the actual length; the limit of 59 is part of the error's own text, so
  // changing the limit changes this row.
  expect_family<ChatError>("ChatError", {
      {ChatError::NotInWorld, "not in the world"},
      {ChatError::NothingToSay, "nothing to say"},
      {ChatError::too_long(60), "line is 60 bytes, at most 59"},
      {ChatError::LooksLikeCommand, "line starts with '/', a server command"},
      {ChatError::CommandWithoutSlash, "a command starts with '/'"},
      {ChatError::NotGbk, "line has characters GBK cannot encode"},
      {ChatError::BadWhisperName, "not a character name to whisper to"},
      {ChatError::ClientStopped, "client stopped"},
  });
  expect_family<FaceError>("FaceError", {
      {FaceError::NotInWorld, "not in the world"},
      {FaceError::Walking, "walking"},
      {FaceError::ClientStopped, "client stopped"},
  });
  expect_family<AttackError>("AttackError", {
      {AttackError::NotInWorld, "not in the world"},
      {AttackError::Dead, "dead"},
      {AttackError::Walking, "walking"},
      {AttackError::TargetNotInView, "target not in view"},
      {AttackError::TargetIsNpc, "target is an NPC"},
      {AttackError::TargetOutOfReach, "target out of reach"},
      {AttackError::NoSuchSkill, "no such skill to cast"},
      {AttackError::NotEnoughMp, "not enough MP"},
      {AttackError::NoReplyToSwing, "no reply to the swing"},
      {AttackError::Superseded, "superseded by a newer attack"},
      {AttackError::ClientStopped, "client stopped"},
  });
  expect_family<NpcError>("NpcError", {
      {NpcError::NotInWorld, "not in the world"},
      {NpcError::Dead, "dead"},
      {NpcError::NoSuchNpc, "no such NPC in view"},
      {NpcError::NotAnNpc, "not an NPC"},
      {NpcError::TooFar, "too far"},
      {NpcError::RequestPending, "another request is on its way"},
      {NpcError::NoShopOpen, "no shop open"},
      {NpcError::NothingInShopSlot, "the shop has nothing there"},
      {NpcError::Refused, "refused"},
      {NpcError::NoAnswer, "no answer"},
      {NpcError::ClientStopped, "client stopped"},
  });
  // refused wraps a CastleEntryRefusal and prints that variant's name after "refused: ". Both
  // families therefore have to agree on TooLow.
  expect_family<CastleEntryError>("CastleEntryError", {
      {CastleEntryError::NotInWorld, "not in the world"},
      {CastleEntryError::Dead, "dead"},
      {CastleEntryError::EntryPending, "another entry is on its way"},
      {CastleEntryError::NoCloakInSlot, "no cloak in that slot"},
      {CastleEntryError::refused(CastleEntryRefusal::TooLow), "refused: TooLow"},
      {CastleEntryError::NoAnswer, "no answer"},
      {CastleEntryError::ClientStopped, "client stopped"},
  });
  // Refusals print their variant names and not a sentence. The last variant keeps a raw number, so
  // 9 prints as Other(9). As a payload type this family has neither NotInWorld nor ClientStopped.
  expect_family<CastleEntryRefusal>("CastleEntryRefusal", {
      {CastleEntryRefusal::NoCloak, "NoCloak"},
      {CastleEntryRefusal::NotOpen, "NotOpen"},
      {CastleEntryRefusal::TooHigh, "TooHigh"},
      {CastleEntryRefusal::TooLow, "TooLow"},
      {CastleEntryRefusal::Full, "Full"},
      {CastleEntryRefusal::Outlaw, "Outlaw"},
      {CastleEntryRefusal::other(9), "Other(9)"},
  });
  expect_family<SquareEntryError>("SquareEntryError", {
      {SquareEntryError::NotInWorld, "not in the world"},
      {SquareEntryError::Dead, "dead"},
      {SquareEntryError::EntryPending, "another entry is on its way"},
      {SquareEntryError::NoTicketInSlot, "no ticket in that slot"},
      {SquareEntryError::refused(SquareEntryRefusal::NoTicket), "refused: NoTicket"},
      {SquareEntryError::NoAnswer, "no answer"},
      {SquareEntryError::ClientStopped, "client stopped"},
  });
  // Set out like the castle refusals but a type of its own, with NoTicket in place of NoCloak. The
  // two lists have to be kept in step by hand.
  expect_family<SquareEntryRefusal>("SquareEntryRefusal", {
      {SquareEntryRefusal::NoTicket, "NoTicket"},
      {SquareEntryRefusal::NotOpen, "NotOpen"},
      {SquareEntryRefusal::TooHigh, "TooHigh"},
      {SquareEntryRefusal::TooLow, "TooLow"},
      {SquareEntryRefusal::Full, "Full"},
      {SquareEntryRefusal::Outlaw, "Outlaw"},
      {SquareEntryRefusal::other(200), "Other(200)"},
  });
  expect_family<EventInfoError>("EventInfoError", {
      {EventInfoError::NotInWorld, "not in the world"},
      {EventInfoError::QuestionPending, "another question is on its way"},
      {EventInfoError::NoSuchTier, "no such tier"},
      {EventInfoError::NoAnswer, "no answer"},
      {EventInfoError::ClientStopped, "client stopped"},
  });
  expect_family<TradeError>("TradeError", {
      {TradeError::NotInWorld, "not in the world"},
      {TradeError::Dead, "dead"},
      {TradeError::NoSuchPlayer, "no such player in view"},
      {TradeError::TradePending, "a trade or an offer is on its way"},
      {TradeError::NoTradeOpen, "no trade open"},
      {TradeError::NotEnoughZen, "not enough zen"},
      {TradeError::NoAnswer, "no answer"},
      {TradeError::ClientStopped, "client stopped"},
  });
  // bad_name nests a GuildNameError, whose own variants are checked in the next family.
  // HasWhitespace gives "has whitespace", which appears here behind "bad name: ".
  expect_family<GuildError>("GuildError", {
      {GuildError::NotInWorld, "not in the world"},
      {GuildError::NoSuchPlayer, "no such player in view"},
      {GuildError::NotGuildMaster, "not a guild's master"},
      {GuildError::InGuildAlready, "in a guild already"},
      {GuildError::NoJoinRequest, "no one asks to join"},
      {GuildError::bad_name(GuildNameError::HasWhitespace), "bad name: has whitespace"},
      {GuildError::RequestPending, "another request is on its way"},
      {GuildError::Refused, "refused"},
      {GuildError::NoAnswer, "no answer"},
      {GuildError::ClientStopped, "client stopped"},
  });
  // The length counts GBK bytes and not characters: five Chinese characters take two bytes each,
  // so they make 10 and exceed the limit of 8.
  expect_family<GuildNameError>("GuildNameError", {
      {GuildNameError::Empty, "empty"},
      {GuildNameError::too_long(10), "10 GBK bytes, at most 8"},
      {GuildNameError::NotGbk, "has characters GBK cannot encode"},
      {GuildNameError::HasWhitespace, "has whitespace"},
  });
  expect_family<PartyError>("PartyError", {
      {PartyError::NotInWorld, "not in the world"},
      {PartyError::NotInParty, "not in a party"},
      {PartyError::NotLeader, "not the party's leader"},
      {PartyError::NoSuchMember, "no such party member"},
      {PartyError::NoInvitation, "no one asks us into a party"},
      {PartyError::ClientStopped, "client stopped"},
  });
  // The NotLearned text holds Chinese characters and is compared byte by byte, so this source and
  // the one that defines the text must be compiled with the same encoding.
  expect_family<TeleportError>("TeleportError", {
      {TeleportError::NotInWorld, "not in the world"},
      {TeleportError::Dead, "dead"},
      {TeleportError::NotLearned, "瞬间移动 not learned"},
      {TeleportError::NotEnoughMp, "not enough MP"},
      {TeleportError::InSafeZone, "in a safe zone"},
      {TeleportError::TooFar, "too far"},
      {TeleportError::NotStandable, "not a tile to stand on"},
      {TeleportError::MovePending, "another move is on its way"},
      {TeleportError::NotLanded, "the server did not land us"},
      {TeleportError::ClientStopped, "client stopped"},
  });
  // Two variants nest another type: bad_text holds a TextError and not_sent a LetterRefusal.
  // InboxFull prints "their inbox is full" by itself and "not sent: their inbox is full" here.
  expect_family<FriendError>("FriendError", {
      {FriendError::NotInWorld, "not in the world"},
      {FriendError::NoFriendRequest, "no one asks to be our friend"},
      {FriendError::bad_text(proto::TextError::Empty), "bad text: empty"},
      {FriendError::NotEnoughZen, "not enough zen"},
      {FriendError::NoSuchLetter, "no such letter"},
      {FriendError::RequestPending, "another request is on its way"},
      {FriendError::not_sent(LetterRefusal::InboxFull), "not sent: their inbox is full"},
      {FriendError::Failed, "failed"},
      {FriendError::NoAnswer, "no answer"},
      {FriendError::ClientStopped, "client stopped"},
  });
  // Unlike the castle and square refusals, these print as phrases, and a number without a variant
  // of its own reads "refused (42)". NotEnoughZen also exists in FriendError, as a separate
  // variant of a separate type.
  expect_family<LetterRefusal>("LetterRefusal", {
      {LetterRefusal::Failed, "failed"},
      {LetterRefusal::InboxFull, "their inbox is full"},
      {LetterRefusal::NoSuchCharacter, "no such character"},
      {LetterRefusal::ToSelf, "to ourselves"},
      {LetterRefusal::LevelTooLow, "their level is too low"},
      {LetterRefusal::NotEnoughZen, "not enough zen"},
      {LetterRefusal::other(42), "refused (42)"},
  });
  expect_family<UseItemError>("UseItemError", {
      {UseItemError::NotInWorld, "not in the world"},
      {UseItemError::Dead, "dead"},
      {UseItemError::NothingInSlot, "nothing in that slot"},
      {UseItemError::UsePending, "another use is on its way"},
      {UseItemError::NoAnswer, "no answer"},
      {UseItemError::Refused, "refused"},
      {UseItemError::ClientStopped, "client stopped"},
  });
  expect_family<PickUpError>("PickUpError", {
      {PickUpError::NotInWorld, "not in the world"},
      {PickUpError::Dead, "dead"},
      {PickUpError::Walking, "walking"},
      {PickUpError::NothingThere, "nothing there"},
      {PickUpError::TooFar, "too far"},
      {PickUpError::PickUpPending, "another pickup is on its way"},
      {PickUpError::Refused, "refused"},
      {PickUpError::NoAnswer, "no answer"},
      {PickUpError::ClientStopped, "client stopped"},
  });
  expect_family<AddPointError>("AddPointError", {
      {AddPointError::NotInWorld, "not in the world"},
      {AddPointError::NoPoints, "no points to spend"},
      {AddPointError::PointPending, "another point is on its way"},
      {AddPointError::NotConfirmed, "the server did not confirm the point"},
      {AddPointError::ClientStopped, "client stopped"},
  });
  expect_family<MoveGateError>("MoveGateError", {
      {MoveGateError::NotInWorld, "not in the world"},
      {MoveGateError::Dead, "dead"},
      {MoveGateError::Walking, "walking"},
      {MoveGateError::GateMovePending, "another gate move is on its way"},
      {MoveGateError::NotMoved, "the server did not move us"},
      {MoveGateError::ClientStopped, "client stopped"},
  });
  expect_family<MoveItemError>("MoveItemError", {
      {MoveItemError::NotInWorld, "not in the world"},
      {MoveItemError::Dead, "dead"},
      {MoveItemError::NothingInSlot, "nothing in that slot"},
      {MoveItemError::SlotWorn, "that slot is worn already"},
      {MoveItemError::NoBoxOpen, "no warehouse, chaos machine or trade open"},
      {MoveItemError::MovePending, "another move is on its way"},
      {MoveItemError::Refused, "refused"},
      {MoveItemError::NoAnswer, "no answer"},
      {MoveItemError::ClientStopped, "client stopped"},
  });
  // Opens with NotConnected, as this family does not depend on being in the world, and so it is
  // left out of InWorldFamilies below. busy carries the wait as a duration and prints it in
  // milliseconds.
  expect_family<UpdateServiceError>("UpdateServiceError", {
      {UpdateServiceError::NotConnected, "not connected"},
      {UpdateServiceError::NoAnswer, "no answer"},
      {UpdateServiceError::BuildGone, "the build is gone"},
      {UpdateServiceError::busy(1500ms), "busy, retry in 1500 ms"},
      {UpdateServiceError::BadRequest, "bad request"},
      {UpdateServiceError::ClientStopped, "client stopped"},
  });
  expect_family<PetError>("PetError", {
      {PetError::NotInWorld, "not in the world"},
      {PetError::NoMerle, "no merle in the left hand"},
      {PetError::NoMerleTarget, "no target for the merle"},
      {PetError::ClientStopped, "client stopped"},
  });
  // The one family here that has a ClientStopped counterpart in first place: Stopped is plain,
  // while stopped_with adds text and a reason. Only the text is printed; WrongPassword does not
  // show in the output.
  expect_family<ClientError>("ClientError", {
      {ClientError::Stopped, "client stopped"},
      {ClientError::bad_config("packet_steps must be 1 to 15"), "bad client config: packet_steps must be 1 to 15"},
      {ClientError::stopped_with("wrong password", DisconnectReason::WrongPassword), "client stopped: wrong password"},
  });
}

// The other forms of the payload variants the table shows once.
TEST(ReplyErrors, PayloadForms) {
  // The shown text is an owned string because the error it comes from is a temporary that is gone
  // once the row is built. The expected text can be a view, since it points at a literal.
  struct Case { std::string shown; std::string_view text; };
  // A refusal built from a text keeps the colon even when that text has no characters, while the
  // bare kind prints no colon. The step 18446744073709551615 is 2^64 - 1, the largest 64-bit
  // value, and must print in full. The coordinates 0 and 255 must come out as digits. The 1.5s row
  // needs duration_cast, because chrono does not convert a floating-point duration to whole
  // milliseconds implicitly.
  const Case cases[] = {
      {CreateCharacterError::refused("").to_string(), "refused: "},
      {CreateCharacterError::refused("slot locked").to_string(), "refused: slot locked"},
      {DeleteCharacterError{DeleteCharacterError::Refused}.to_string(), "refused"},
      {DeleteCharacterError::refused("").to_string(), "refused: "},
      {WalkError::interrupted(WalkError::Interruption::Disconnected).to_string(), "interrupted: disconnected"},
      {WalkError::blocked(18446744073709551615u, 0, 255).to_string(), "step 18446744073709551615 hits blocked (0,255)"},
      {ChatError::too_long(200).to_string(), "line is 200 bytes, at most 59"},
      {CastleEntryError::refused(CastleEntryRefusal::other(9)).to_string(), "refused: Other(9)"},
      {SquareEntryError::refused(SquareEntryRefusal::Outlaw).to_string(), "refused: Outlaw"},
      {FriendError::not_sent(LetterRefusal::other(0)).to_string(), "not sent: refused (0)"},
      {UpdateServiceError::busy(std::chrono::duration_cast<std::chrono::milliseconds>(1.5s)).to_string(),
       "busy, retry in 1500 ms"},
      {UpdateServiceError::busy(0ms).to_string(), "busy, retry in 0 ms"},
      {ClientError::stopped_with("", DisconnectReason::ConnectionLost).to_string(), "client stopped: "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.text);
}

// An empty fixture that only carries the type. The list below holds every family whose table above
// opens with NotInWorld, and a new family of that sort must be added by hand or the shared checks
// skip it.
template <class Error>
class InWorldFamily : public testing::Test {};
using InWorldFamilies =
    testing::Types<StateError, WalkError, ChatError, FaceError, AttackError, NpcError, CastleEntryError,
                   SquareEntryError, EventInfoError, MoveItemError, TradeError, GuildError, PartyError, TeleportError,
                   FriendError, UseItemError, PickUpError, AddPointError, MoveGateError, PetError>;
// Binds the list to the fixture and has to come before the TYPED_TEST, which is then run once for
// each family.
TYPED_TEST_SUITE(InWorldFamily, InWorldFamilies);

// Checks the enum values directly, without going through an error object's kind(). PetError has 4
// variants, so NotInWorld must be 0 and ClientStopped 3. A variant appended after ClientStopped
// breaks this for its family.
TYPED_TEST(InWorldFamily, OpensWithNotInWorldAndEndsWithClientStopped) {
  EXPECT_EQ(static_cast<std::size_t>(TypeParam::NotInWorld), 0u);
  EXPECT_EQ(static_cast<std::size_t>(TypeParam::ClientStopped), TypeParam::kind_count - 1);
  EXPECT_EQ(TypeParam{TypeParam::NotInWorld}.to_string(), "not in the world");
  EXPECT_EQ(TypeParam{TypeParam::ClientStopped}.to_string(), "client stopped");
}

// These four open with variants of their own, such as NotChoosing or NotConnected, so only the
// closing position is shared. ClientError is not among them, because its last variant is the stop
// with a reason.
TEST(ReplyErrors, FamiliesOutsideTheWorldStillEndWithClientStopped) {
  EXPECT_EQ(static_cast<std::size_t>(EnterError::ClientStopped), EnterError::kind_count - 1);
  EXPECT_EQ(static_cast<std::size_t>(DeleteCharacterError::ClientStopped), DeleteCharacterError::kind_count - 1);
  EXPECT_EQ(static_cast<std::size_t>(CreateCharacterError::ClientStopped), CreateCharacterError::kind_count - 1);
  EXPECT_EQ(static_cast<std::size_t>(UpdateServiceError::ClientStopped), UpdateServiceError::kind_count - 1);
}

// Produces reply errors in both ways a caller meets them: step 0 gives a bare kind and step 1 a
// variant with a payload. Other steps come back as the value.
std::expected<int, WalkError> walk_reply(int step) {
  // Here std::unexpected wraps the bare kind and not a WalkError, so this line compiles only while
  // a kind converts to its error implicitly.
  if (step == 0) return std::unexpected(WalkError::Dead);
  if (step == 1) return std::unexpected(WalkError::blocked(1, 2, 3));
  return step;
}

// Two errors are equal only if kind and payload both match: blocked(1, 2, 3) and blocked(1, 2, 4)
// share the kind and differ in y alone, so they are unequal.
TEST(ReplyErrors, EqualityComparesKindAndPayload) {
  EXPECT_EQ(walk_reply(0).error(), WalkError::Dead);
  EXPECT_EQ(walk_reply(1).error(), WalkError::blocked(1, 2, 3));
  EXPECT_NE(walk_reply(1).error(), WalkError::blocked(1, 2, 4));
  EXPECT_NE(WalkError::no_terrain(1), WalkError::no_terrain(2));
  // Against a bare kind only the variant counts.
  EXPECT_TRUE(WalkError::blocked(1, 2, 4) == WalkError::Blocked);
  // The payload is ignored against a bare kind, but the kind still has to match, so a blocked walk
  // does not equal NoTerrain.
  EXPECT_FALSE(WalkError::blocked(1, 2, 4) == WalkError::NoTerrain);
  EXPECT_TRUE(FriendError::Failed == FriendError{FriendError::Failed});
  // Same kind, yet one was given a text and the other none. They also print differently, as
  // "refused: " and "refused".
  EXPECT_NE(CreateCharacterError::refused(""), CreateCharacterError{CreateCharacterError::Refused});
  // Both print "client stopped: kicked", so the reason is the only difference. Code that needs to
  // tell them apart has to compare the errors and not their texts.
  EXPECT_NE(ClientError::stopped_with("kicked", DisconnectReason::Kicked),
            ClientError::stopped_with("kicked", DisconnectReason::LoggedInElsewhere));
}

// A blocked walk needs its step and tile, and an unsent letter its refusal, so making either from
// the kind alone ends the process. This differs from CreateCharacterError::Refused, which is
// allowed without a text. EXPECT_DEATH runs the statement in a child process, so the abort does
// not end the test run.
TEST(ReplyErrorsDeathTest, PayloadVariantFromItsBareKindAborts) {
  EXPECT_DEATH((void)WalkError{WalkError::Blocked}, "");
  EXPECT_DEATH((void)FriendError{FriendError::NotSent}, "");
}

// A word's place in its array is its number: "dw" is 0 and "dl" is 4, "str" is 0 and "cmd" is 4.
// The loop goes both ways, from word to number and back, so the parser and the printer cannot
// drift apart unnoticed.
TEST(WordForms, ClassAndStatWords) {
  const std::string_view classes[] = {"dw", "dk", "elf", "mg", "dl"};
  const std::string_view stats[] = {"str", "agi", "vit", "ene", "cmd"};
  for (std::uint8_t n = 0; n < 5; ++n) {
    EXPECT_EQ(parse_class_word(classes[n]), n);
    EXPECT_EQ(class_word(n), classes[n]);
    EXPECT_EQ(parse_stat_word(stats[n]), proto::msg::Stat{n});
    EXPECT_EQ(stat_word(proto::msg::Stat{n}), stats[n]);
  }
  // 5 is the first number past the last word. Turning a number into a word reports that as an
  // empty optional, whereas parsing an unknown word gives an error with a message.
  EXPECT_EQ(class_word(5), std::nullopt);
  EXPECT_EQ(stat_word(proto::msg::Stat{5}), std::nullopt);
  // Matching is exact: capitals are not folded and the trailing space of "str " is not trimmed.
  // The message repeats the input as given, which is why a space stands before the comma in the
  // last two texts.
  EXPECT_EQ(parse_class_word("DW").error().to_string(), "unknown class DW, want dw, dk, elf, mg or dl");
  EXPECT_EQ(parse_class_word("").error().to_string(), "unknown class , want dw, dk, elf, mg or dl");
  EXPECT_EQ(parse_stat_word("str ").error().to_string(), "unknown stat str , want str, agi, vit, ene or cmd");
}

}  // namespace
}  // namespace ovrid_client::client
