// Letters against the scripted server: sent in C4 frames under their serials, read and deleted
// by number, and the checks that refuse before anything is sent.

#include <gtest/gtest.h>

#include "messenger_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::FriendError;
using client::LetterRefusal;

using LettersTest = MessengerTest;

// Letter calls are matched with scripted answers: a sent letter by its serial, a read or deleted
// one by its number. Serials start at 1 in each session and rise with each letter sent, so the
// scripts have to count along with the calls. Other tests show that the client refuses by itself
// when zen is short, when a letter is still pending or when a known list lacks the number.
TEST_F(LettersTest, EachLetterHasItsOwnSerialAndOnlyItsResultAnswersIt) {
  start({expect(letter(1)), send(letter_send_result(1, 2)),  // answers a serial nobody waits for
         expect(letter(2)), send(letter_send_result(1, 2))});
  // The result for serial 2 arrives while letter 1 is waiting, so this call ends without an
  // answer. The serial is used up all the same, and the next letter goes out as 2.
  const auto first = unanswered(handle().send_letter("Friend", "hello", "a body"));
  ASSERT_FALSE(first);
  EXPECT_EQ(first.error(), FriendError{FriendError::NoAnswer});
  EXPECT_TRUE(call(handle().send_letter("Friend", "again", "another body")));
  ASSERT_TRUE(end());
  const auto letters = server.received();
  // The frames are counted after the script has ended, when both letters have been received.
  EXPECT_EQ(std::ranges::count_if(letters, [](const Received& r) { return r.frame.kind == proto::FrameKind::C4; }), 2);
}

TEST_F(LettersTest, ResultCodesAnswerTheSentLetter) {
  struct Case {
    std::uint8_t code;
    std::optional<LetterRefusal> refusal;  // none: sent
  };
  // Success is 1 here, and 0 is a failure. Codes without a name, such as 5, 8 and 255, are kept as
  // refusals carrying their number.
  const Case cases[] = {
      {1, std::nullopt},
      {0, LetterRefusal::Failed},
      {2, LetterRefusal::InboxFull},
      {3, LetterRefusal::NoSuchCharacter},
      {4, LetterRefusal::ToSelf},
      {5, LetterRefusal::other(5)},
      {6, LetterRefusal::LevelTooLow},
      {7, LetterRefusal::NotEnoughZen},
      {8, LetterRefusal::other(8)},
      {255, LetterRefusal::other(255)},
  };
  std::vector<Step> steps;
  std::uint32_t serial = 0;
  for (const Case& c : cases) {
    // Refused letters use up a serial too, so the ten cases travel as 1 to 10.
    ++serial;
    steps.push_back(expect(letter(serial)));
    steps.push_back(send(letter_send_result(c.code, serial)));
  }
  start(steps);
  for (const Case& c : cases) {
    const auto answer = call(handle().send_letter("Friend", "title", "body"));
    if (!c.refusal) {
      EXPECT_TRUE(answer) << "code " << int{c.code};
    } else {
      ASSERT_FALSE(answer) << "code " << int{c.code};
      EXPECT_EQ(answer.error(), FriendError::not_sent(*c.refusal)) << "code " << int{c.code};
    }
  }
  EXPECT_TRUE(end());
}

TEST_F(LettersTest, ALetterNeedsAThousandZen) {
  WorldStart rich;
  // Exactly 1000 is enough, so the limit is inclusive. The next test covers 999, one below it.
  rich.figures.zen = 1000;
  start({expect(letter(1)), send(letter_send_result(1, 1))}, rich);
  EXPECT_TRUE(call(handle().send_letter("Friend", "title", "body")));
  EXPECT_TRUE(end());
}

TEST_F(LettersTest, WithNineHundredNinetyNineZenNothingIsSent) {
  WorldStart poor;
  poor.figures.zen = 999;
  // The script holds without expecting any letter, since the check on zen comes before sending.
  start({hold(50ms)}, poor);
  const auto answer = call(handle().send_letter("Friend", "title", "body"));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), FriendError{FriendError::NotEnoughZen});
  EXPECT_TRUE(end());
}

TEST_F(LettersTest, ASecondLetterWaitsForTheFirstsAnswer) {
  // Only letter 1 is scripted. Its result is held at the pause until the second call has been
  // refused, since resuming earlier could let the first letter finish and the second go out.
  start({expect(letter(1)), reached("sent"), pause_until("answer"), send(letter_send_result(1, 1))});
  auto first = later(handle().send_letter("Friend", "one", "body"));
  ASSERT_TRUE(server.wait_reached("sent"));
  const auto second = call(handle().send_letter("Friend", "two", "body"));
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), FriendError{FriendError::RequestPending});
  server.resume("answer");
  EXPECT_TRUE(first.get());
  EXPECT_TRUE(end());
}

TEST_F(LettersTest, WithoutAListAnyLetterIsAskedForAndItsContentAnswers) {
  // With no list the client cannot know which letters exist, so it asks for 77 anyway. The content
  // of letter 5 must not answer that question.
  start({expect(read_letter(77)), send(letter_content(5, "not this one")), send(letter_content(77, "dear hero"))});
  const auto text = call(handle().read_letter(77));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "dear hero");
  EXPECT_TRUE(end());
}

TEST_F(LettersTest, AfterAskingForTheListALetterItLacksIsNoSuchLetter) {
  start({expect(letter_list_request()), hold(50ms)});
  ASSERT_TRUE(call(handle().letter_list()));
  // Asking is enough to make the list exist, empty, though the server sends nothing back. From
  // then on a number that is not in it is refused without a request, for reading as for deleting.
  const auto snapshot = handle().build_snapshot();
  ASSERT_TRUE(snapshot->letters);
  EXPECT_TRUE(snapshot->letters->empty());
  const auto read = call(handle().read_letter(3));
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), FriendError{FriendError::NoSuchLetter});
  const auto removed = call(handle().delete_letter(3));
  ASSERT_FALSE(removed);
  EXPECT_EQ(removed.error(), FriendError{FriendError::NoSuchLetter});
  EXPECT_TRUE(end());
}

TEST_F(LettersTest, AListedLetterIsReadMarkedAndDeleted) {
  // The letter arrives after the list was asked for, so it becomes an entry. The sync point makes
  // sure that it is there before it is read, as an unlisted number would be refused.
  start({expect(letter_list_request()), send(letter_received(9, "Mage", "news", 0)), reached("listed"), sync_point("listed"),
         expect(read_letter(9)), send(letter_content(9, "the text")),
         expect(delete_letter(9)), send(letter_deleted(false, 9)),
         expect(delete_letter(9)), send(letter_deleted(true, 9))});
  ASSERT_TRUE(call(handle().letter_list()));
  settle("listed");
  EXPECT_EQ(call(handle().read_letter(9)), "the text");
  auto snapshot = handle().build_snapshot();
  ASSERT_TRUE(snapshot->letters);
  ASSERT_EQ(snapshot->letters->size(), 1u);
  EXPECT_TRUE(snapshot->letters->front().read);

  // A failed deletion leaves the entry in the list. Otherwise the second attempt would end as no
  // such letter and its request would never be sent.
  const auto refused = call(handle().delete_letter(9));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), FriendError{FriendError::Failed});
  EXPECT_TRUE(call(handle().delete_letter(9)));
  snapshot = handle().build_snapshot();
  ASSERT_TRUE(snapshot->letters);
  EXPECT_TRUE(snapshot->letters->empty());
  // The successful deletion lowers the letter count along with the list.
  EXPECT_EQ(snapshot->letter_count, 0);
  EXPECT_TRUE(end());
}

TEST_F(LettersTest, ANewLetterWithoutAListOnlyCountsAndStopsAt255) {
  // The friend list sets the count to 254. Two more letters would make 256, which a byte would
  // wrap to 0, so the count has to stop at 255.
  start({send(friend_list(254, 0, {})), send(letter_received(1, "Mage", "one", 2)),
         send(letter_received(2, "Mage", "two", 2)), reached("sent"), sync_point("sent")});
  settle("sent");
  const auto arrived = client->wait_events<client::ClientEvent::LetterReceived>(2);
  ASSERT_EQ(arrived.size(), 2u);
  EXPECT_EQ(arrived[1], (client::ClientEvent::LetterReceived{"Mage", "two"}));
  const auto snapshot = handle().build_snapshot();
  EXPECT_EQ(snapshot->letter_count, 255);
  // Arriving letters do not create a list. It stays absent until it is asked for, though both
  // letters are still told as events.
  EXPECT_FALSE(snapshot->letters);
  EXPECT_TRUE(end());
}

}  // namespace
}  // namespace ovrid_client::test
