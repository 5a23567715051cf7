/*
 * Exercises two plain state holders: Trade, with both offers and both confirmations, and
 * Messenger, with letters and friends. In a trade, a changed offer withdraws both confirmations,
 * so neither side stays bound to goods it did not see. The messenger's two lists are optional and
 * come into being with the first put. Its calls report through their return value whether
 * something changed or how many letters are held, so the tests check that value along with the
 * stored state.
 */
#include <gtest/gtest.h>

#include <string>

#include "ovrid_client/world/messenger.hpp"
#include "ovrid_client/world/trade.hpp"
#include "world_items.hpp"

namespace ovrid_client::world {
namespace {

using test::item;

class TradeOffers : public ::testing::Test {
 protected:
  void confirm_both() { trade.we_confirmed = trade.they_confirmed = true; }
  [[nodiscard]] bool both_confirmed() const { return trade.we_confirmed && trade.they_confirmed; }
  // Not the opposite of both_confirmed(): with just one flag set, both helpers return false. Tests
  // use this one to prove that both flags were dropped.
  [[nodiscard]] bool neither_confirmed() const { return !trade.we_confirmed && !trade.they_confirmed; }

  Trade trade{"Ada", 120};
};

TEST_F(TradeOffers, OpensEmpty) {
  EXPECT_EQ(trade.partner_name, "Ada");
  EXPECT_EQ(trade.partner_level, 120);
  EXPECT_TRUE(trade.our_offer.empty() && trade.their_offer.empty());
  EXPECT_EQ(trade.our_zen + trade.their_zen, 0U);
  EXPECT_TRUE(neither_confirmed());
}

TEST_F(TradeOffers, PuttingReplacesTheSlotAndWithdrawsConfirmations) {
  trade.put_own_item(3, item(0, 1));
  trade.put_own_item(5, item(0, 2));
  // Confirming has to follow the two puts, since each put clears the flags; otherwise the check
  // after the next put would prove nothing.
  confirm_both();
  trade.put_own_item(3, item(0, 3));
  EXPECT_TRUE(neither_confirmed());
  ASSERT_EQ(trade.our_offer.size(), 2U);
  EXPECT_EQ(trade.our_offer[0].first, 5);  // the replaced item goes to the end
  EXPECT_EQ(trade.our_offer[1].second, item(0, 3));

  confirm_both();
  trade.put_their_item(0, item(7, 7));
  EXPECT_TRUE(neither_confirmed());
  EXPECT_EQ(trade.their_offer.size(), 1U);
}

TEST_F(TradeOffers, TakingOursKeepsConfirmationsOnlyWhenNothingWasThere) {
  trade.put_own_item(3, item(0, 1));
  confirm_both();
  // Slot 4 is empty, so the offer is unchanged and the confirmations may stand.
  EXPECT_EQ(trade.take_own_item(4), std::nullopt);
  EXPECT_TRUE(both_confirmed());
  EXPECT_EQ(trade.take_own_item(3), item(0, 1));
  EXPECT_TRUE(neither_confirmed());
  EXPECT_TRUE(trade.our_offer.empty());
}

TEST_F(TradeOffers, TakingTheirsAlwaysWithdrawsConfirmations) {
  trade.put_their_item(2, item(0, 1));
  confirm_both();
  // Slot 9 is empty too, yet the flags drop here, unlike for our own side. The item in slot 2
  // stays.
  trade.take_their_item(9);
  EXPECT_TRUE(neither_confirmed());
  EXPECT_EQ(trade.their_offer.size(), 1U);
  trade.take_their_item(2);
  EXPECT_TRUE(trade.their_offer.empty());
}

// The number identifies a letter; the title lets a test tell a replacement from the letter it
// replaced.
Letter letter(std::uint16_t number, std::string title = "hello") {
  return Letter{.sender = "Ada", .header_texts = {"a", "b"}, .title = std::move(title), .number = number};
}

TEST(Letters, NewestFirstAndReplacedInPlace) {
  Messenger messenger;
  EXPECT_FALSE(messenger.remove_letter(1));
  EXPECT_FALSE(messenger.letters.has_value());
  EXPECT_EQ(messenger.put_letter(letter(1)), 1);
  EXPECT_EQ(messenger.put_letter(letter(2)), 2);
  // The returned count stays at 2 because number 1 is already held. It also keeps its place at
  // index 1, behind the newer letter 2.
  EXPECT_EQ(messenger.put_letter(letter(1, "again")), 2);
  ASSERT_EQ(messenger.letters->size(), 2U);
  EXPECT_EQ(messenger.letters->at(0).number, 2);
  EXPECT_EQ(messenger.letters->at(1).title, "again");

  messenger.mark_read(1);
  // An unknown number is ignored.
  messenger.mark_read(77);
  EXPECT_TRUE(messenger.letters->at(1).read);
  EXPECT_FALSE(messenger.letters->at(0).read);

  EXPECT_TRUE(messenger.remove_letter(2));
  EXPECT_FALSE(messenger.remove_letter(2));
  EXPECT_EQ(messenger.letter_count, 1);
}

TEST(Letters, ListStopsAt255DroppingTheOldest) {
  Messenger messenger;
  for (std::uint16_t number = 1; number <= 300; ++number) {
    // The count climbs to 255 and stays there. Of 300 letters, the newest 255 remain: 300 - 255 +
    // 1 = 46 is the oldest number left.
    ASSERT_EQ(messenger.put_letter(letter(number)), std::min<int>(number, 255));
  }
  ASSERT_EQ(messenger.letters->size(), 255U);
  EXPECT_EQ(messenger.letters->front().number, 300);
  EXPECT_EQ(messenger.letters->back().number, 46);
  // Letter 46 is next in line to be dropped, so this would fail if a full list made room before
  // looking for a held number.
  EXPECT_EQ(messenger.put_letter(letter(46, "again")), 255);  // a held letter is still replaced
  EXPECT_EQ(messenger.letters->back().title, "again");
  EXPECT_TRUE(messenger.remove_letter(100));
  EXPECT_EQ(messenger.letter_count, 254);
}

TEST(Friends, NamesMatchWithAsciiCaseOnly) {
  EXPECT_TRUE(friend_names_match("Rowan", "rOWAN"));
  EXPECT_FALSE(friend_names_match("Rowan", "Rowan "));
  EXPECT_TRUE(friend_names_match("龙Ab", "龙aB"));
  // 0xFA and 0xDA differ only in bit 0x20, just as 'a' and 'A' do, so folding by that bit without
  // a range check would wrongly match them.
  EXPECT_FALSE(friend_names_match("\xC1\xFA", "\xC1\xDA"));  // non-ASCII bytes never fold
}

TEST(Friends, PutFindRemove) {
  Messenger messenger;
  EXPECT_EQ(messenger.find_friend("ada"), std::nullopt);
  EXPECT_FALSE(messenger.remove_friend("ada"));
  EXPECT_TRUE(messenger.put_friend({"ada", false, OFFLINE_SERVER}));
  EXPECT_TRUE(messenger.put_friend({"Rowan", true, 2}));
  EXPECT_TRUE(messenger.put_friend({"ADA", true, 1}));  // replaces the whole record, letter case included
  ASSERT_EQ(messenger.friends->size(), 2U);
  EXPECT_EQ(messenger.friends->at(0), (Friend{"ADA", true, 1}));
  EXPECT_EQ(messenger.find_friend("rowan"), (Friend{"Rowan", true, 2}));

  // Pushed directly into the list, because put_friend would replace the matching "ADA" and never
  // leave two.
  messenger.friends->push_back({"aDa", false, OFFLINE_SERVER});
  EXPECT_TRUE(messenger.remove_friend("Ada"));  // every match goes
  ASSERT_EQ(messenger.friends->size(), 1U);
  EXPECT_EQ(messenger.friends->at(0).name, "Rowan");
}

TEST(Friends, AFullListRefusesNewNamesButStillUpdatesHeldOnes) {
  Messenger messenger;
  for (std::size_t n = 0; n < FRIEND_LIST_CAP; ++n) ASSERT_TRUE(messenger.put_friend({"f" + std::to_string(n), false, 1}));
  EXPECT_FALSE(messenger.put_friend({"newcomer", true, 1}));
  // Matches the held "f7" despite the letter case, so the list does not grow and the cap does not
  // matter.
  EXPECT_TRUE(messenger.put_friend({"F7", true, 2}));
  EXPECT_EQ(messenger.friends->size(), FRIEND_LIST_CAP);
  EXPECT_EQ(messenger.find_friend("newcomer"), std::nullopt);
  EXPECT_EQ(messenger.find_friend("f7"), (Friend{"F7", true, 2}));
}

TEST(Friends, StatusChanges) {
  Messenger messenger;
  EXPECT_FALSE(messenger.set_friend_status("Ada", 1));  // no list yet
  ASSERT_TRUE(messenger.put_friend({"Ada", false, OFFLINE_SERVER}));
  EXPECT_FALSE(messenger.set_friend_status("Bea", 1));
  // The return value means a real change, not a found name: this friend is found but already
  // offline.
  EXPECT_FALSE(messenger.set_friend_status("ada", OFFLINE_SERVER));  // offline stays offline
  EXPECT_TRUE(messenger.set_friend_status("ada", 3));
  EXPECT_EQ(messenger.find_friend("Ada"), (Friend{"Ada", true, 3}));
  // Same server as before, so no change. A different server or going offline counts as one.
  EXPECT_FALSE(messenger.set_friend_status("ADA", 3));
  EXPECT_TRUE(messenger.set_friend_status("Ada", 4));
  EXPECT_TRUE(messenger.set_friend_status("Ada", OFFLINE_SERVER));
  EXPECT_EQ(messenger.find_friend("Ada"), (Friend{"Ada", false, OFFLINE_SERVER}));
}

}  // namespace
}  // namespace ovrid_client::world
