// The timed events against the scripted server: entry questions, the Castle and Square entries
// with their items and refusals, the castle state records, and terrain changes.

#include <gtest/gtest.h>

#include "messenger_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::CastleEntryError;
using client::CastleEntryRefusal;
using client::ClientEvent;
using client::EventInfoError;
using client::SquareEntryError;
using client::SquareEntryRefusal;

using EventsTest = MessengerTest;
using EntryAnswer = std::expected<std::optional<std::uint8_t>, EventInfoError>;

// Each test scripts the server as an ordered list of steps, hands the list to start, makes the
// matching client calls, and closes with end. The script and the calls must stay in the same
// order, because an expect step names the exact request due next. Where a test depends on
// something the server pushed, it settles on a named sync point before acting, so that the
// client's state is known by then. Results are read from the call's return value, from the
// snapshot and from the list of client events.
constexpr std::uint8_t BAG = 12;  // inventory slot of bag slot 0

// The question carries the event number plus one, and an answer counts only if it echoes that
// byte. Event 0 is asked as 1, so an answer for 2 leaves it unanswered, while an answer for 1 with
// value 7 yields 7. Value 0 becomes an empty optional, and echo byte 0 means no such tier for
// whichever event was asked.
TEST_F(EventsTest, EntryQuestionsAreAnsweredByTheEchoOfTheirEventByte) {
  struct Case {
    std::uint8_t event;
    std::uint8_t second;
    std::uint8_t answer_event;
    std::uint8_t answer_value;
    EntryAnswer expected;
  };
  const Case cases[] = {
      {0, 5, 2, 9, std::unexpected(EventInfoError{EventInfoError::NoAnswer})},  // another event's answer
      {0, 5, 1, 7, std::optional<std::uint8_t>{7}},
      {2, 0, 3, 0, std::optional<std::uint8_t>{}},
      {4, 1, 0, 3, std::unexpected(EventInfoError{EventInfoError::NoSuchTier})},  // whatever was asked
  };
  // Question and answer steps are queued pairwise in table order, so the loop below must make its
  // calls in that same order.
  std::vector<Step> steps;
  for (const Case& c : cases) {
    steps.push_back(expect(event_entry_question(static_cast<std::uint8_t>(c.event + 1), c.second)));
    steps.push_back(send(event_entry_info(c.answer_event, c.answer_value)));
  }
  start(steps);
  const EntryAnswer no_answer = std::unexpected(EventInfoError{EventInfoError::NoAnswer});
  for (const Case& c : cases) {
    auto asked = handle().ask_event_entry(c.event, c.second);
    // The case whose answer belongs to another event never completes normally, so it goes through
    // the helper for unanswered calls instead of call.
    const auto answer = c.expected == no_answer ? unanswered(std::move(asked)) : call(std::move(asked));
    EXPECT_EQ(answer, c.expected) << "event " << int{c.event};
  }
  EXPECT_TRUE(end());
}

TEST_F(EventsTest, ASecondQuestionWaitsForTheFirstsAnswer) {
  // The first answer is held back at the pause, which keeps the first question open while the
  // second is tried. No second question is scripted, so the refusal has to come from the client
  // itself.
  start({expect(event_entry_question(1, 0)), reached("asked"), pause_until("answer"), send(event_entry_info(1, 4))});
  auto first = later(handle().ask_event_entry(0, 0));
  // Without this wait the second call could run before the first question had gone out, and the
  // pending state would not be certain.
  ASSERT_TRUE(server.wait_reached("asked"));
  const auto second = call(handle().ask_event_entry(1, 0));
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), EventInfoError{EventInfoError::QuestionPending});
  server.resume("answer");
  EXPECT_EQ(first.get(), EntryAnswer{std::optional<std::uint8_t>{4}});
  EXPECT_TRUE(end());
}

// Entries need their item in the bag; these tests also need the inventory to follow ItemChanged.
TEST_F(EventsTest, TheCastleNeedsItsCloakInTheNamedBagSlot) {
  // Bag slots 3 and 4 are inventory slots 15 and 16. Slot 15 gets item 14/19, which is the
  // Square's ticket, and slot 16 gets 13/18, the cloak. Only the entry naming slot 16 is expected,
  // so the two refused calls must not put a request ahead of it.
  start({send(item_changed(BAG + 3, 14, 19)), send(item_changed(BAG + 4, 13, 18)), reached("items"), sync_point("items"),
         expect(enter_castle(2, BAG + 4)), send(castle_entry_result(0))});
  settle("items");
  const auto ticket = call(handle().enter_castle(2, 3));
  ASSERT_FALSE(ticket);
  EXPECT_EQ(ticket.error(), CastleEntryError{CastleEntryError::NoCloakInSlot});
  // An empty bag slot gives the same error as a slot holding the wrong item.
  const auto empty = call(handle().enter_castle(2, 5));
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error(), CastleEntryError{CastleEntryError::NoCloakInSlot});
  EXPECT_TRUE(call(handle().enter_castle(2, 4)));
  EXPECT_TRUE(end());
}

TEST_F(EventsTest, CastleEntryResultsAnswerByCode) {
  struct Case {
    std::uint8_t code;
    std::optional<CastleEntryRefusal> refusal;  // none: entered
  };
  // Codes 1 to 6 have named refusals. Any other nonzero code tried here, 7 and 9, is kept as a
  // refusal carrying its number.
  const Case cases[] = {{0, std::nullopt},
                        {1, CastleEntryRefusal::NoCloak},
                        {2, CastleEntryRefusal::NotOpen},
                        {3, CastleEntryRefusal::TooHigh},
                        {4, CastleEntryRefusal::TooLow},
                        {5, CastleEntryRefusal::Full},
                        {6, CastleEntryRefusal::Outlaw},
                        {7, CastleEntryRefusal::other(7)},
                        {9, CastleEntryRefusal::other(9)}};
  // One cloak serves the whole table, since the client keeps it in bag slot 0 after an accepted
  // entry as well as after a refused one.
  std::vector<Step> steps{send(item_changed(BAG, 13, 18)), reached("cloak"), sync_point("cloak")};
  for (const Case& c : cases) {
    steps.push_back(expect(enter_castle(1, BAG)));
    steps.push_back(send(castle_entry_result(c.code)));
  }
  start(steps);
  settle("cloak");
  for (const Case& c : cases) {
    const auto answer = call(handle().enter_castle(1, 0));
    if (!c.refusal) {
      EXPECT_TRUE(answer);
    } else {
      ASSERT_FALSE(answer) << "code " << int{c.code};
      EXPECT_EQ(answer.error(), CastleEntryError::refused(*c.refusal)) << "code " << int{c.code};
    }
  }
  EXPECT_TRUE(end());
}

TEST_F(EventsTest, SquareEntryResultsAnswerByCodeAndAnEntryOnTheSquareMapIsKept) {
  struct Case {
    std::uint8_t code;
    std::optional<SquareEntryRefusal> refusal;  // none: entered
  };
  // The accepted entry comes last on purpose: it fills square_entry, and each refusal before it
  // checks that this field still has its default value.
  const Case cases[] = {{1, SquareEntryRefusal::NoTicket},
                        {2, SquareEntryRefusal::NotOpen},
                        {3, SquareEntryRefusal::TooHigh},
                        {4, SquareEntryRefusal::TooLow},
                        {5, SquareEntryRefusal::Full},
                        {6, SquareEntryRefusal::Outlaw},
                        {9, SquareEntryRefusal::other(9)},
                        {0, std::nullopt}};
  WorldStart on_square_map;
  // The session starts on map 9, the Square map of this test, because the entry is expected to be
  // kept there.
  on_square_map.spot.map = 9;
  std::vector<Step> steps{send(item_changed(BAG + 2, 14, 19)), reached("ticket"), sync_point("ticket")};
  for (const Case& c : cases) {
    steps.push_back(expect(enter_square(3, BAG + 2)));  // square 4 travels as 3
    steps.push_back(send(square_entry_result(c.code)));
  }
  start(steps, on_square_map);
  settle("ticket");
  for (const Case& c : cases) {
    const auto answer = call(handle().enter_square(4, 2));
    if (!c.refusal) {
      EXPECT_TRUE(answer);
    } else {
      ASSERT_FALSE(answer) << "code " << int{c.code};
      EXPECT_EQ(answer.error(), SquareEntryError::refused(*c.refusal)) << "code " << int{c.code};
      EXPECT_EQ(handle().build_snapshot()->square_entry, client::SquareEntry{});
    }
  }
  // The kept entry holds the caller's square number 4, not the 3 that travels in the request.
  EXPECT_EQ(handle().build_snapshot()->square_entry, (client::SquareEntry{1, 4}));
  EXPECT_TRUE(end());
}

TEST_F(EventsTest, TheSquareNeedsItsTicket) {
  // Bag slot 2 holds the cloak instead of the ticket. The script contains no entry request, so the
  // client must refuse by looking at its own inventory.
  start({send(item_changed(BAG + 2, 13, 18)), reached("cloak"), sync_point("cloak"), hold(30ms)});
  settle("cloak");
  const auto answer = call(handle().enter_square(1, 2));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), SquareEntryError{SquareEntryError::NoTicketInSlot});
  EXPECT_TRUE(end());
}

// The rows form one running story, so each depends on the record left by the rows before it, and
// reordering them changes the expected results.
TEST_F(EventsTest, CastleStatesKeepTheRecordAndTellStartGateAndEnd) {
  enum class Told { Nothing, Started, GateOpened, Ended };
  struct Case {
    const char* what;
    CastleStateSpec state;
    // True when the message must lead to a new snapshot object. A gate message raises its event
    // but leaves the record alone, so it publishes nothing.
    bool published;
    Told told;
    std::optional<std::uint8_t> kind_kept;  // the stored record's kind, none when absent
  };
  // Raw states 5 and 6 both give kind 5, yet going from 5 to 6 with equal figures still publishes,
  // so the raw value counts as part of the record. An end message is told only if a record exists,
  // and then removes it.
  const Case cases[] = {
      {"end without a record", {.raw_state = 2}, false, Told::Nothing, std::nullopt},
      {"start", {.raw_state = 0, .remaining_secs = 100}, true, Told::Started, 0},
      {"gate", {.raw_state = 3, .remaining_secs = 80}, false, Told::GateOpened, 0},
      {"running", {.raw_state = 1, .remaining_secs = 90}, true, Told::Nothing, 1},
      {"running, equal", {.raw_state = 1, .remaining_secs = 90}, false, Told::Nothing, 1},
      {"running, a kill", {.raw_state = 1, .remaining_secs = 90, .kills_at_6 = 1}, true, Told::Nothing, 1},
      {"kind 5", {.raw_state = 5, .remaining_secs = 90, .kills_at_6 = 1}, true, Told::Nothing, 5},
      {"kind 5, other raw", {.raw_state = 6, .remaining_secs = 90, .kills_at_6 = 1}, true, Told::Nothing, 5},
      {"kind 5, equal", {.raw_state = 6, .remaining_secs = 90, .kills_at_6 = 1}, false, Told::Nothing, 5},
      {"holder", {.raw_state = 4, .remaining_secs = 90, .kills_at_6 = 1, .holder = 0x0123}, true, Told::Nothing, 4},
      {"end", {.raw_state = 2}, true, Told::Ended, std::nullopt},
  };
  std::vector<Step> steps;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each message waits for its own go signal, so the snapshots taken before and after enclose
    // exactly one state change.
    steps.push_back(pause_until("go " + std::to_string(i)));
    steps.push_back(send(castle_state(cases[i].state)));
    steps.push_back(reached("done " + std::to_string(i)));
    steps.push_back(sync_point("done " + std::to_string(i)));
  }
  start(steps);
  // This index runs on across all rows. The event list keeps growing, and restarting at zero would
  // count earlier events again.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const auto before = handle().build_snapshot();
    server.resume("go " + std::to_string(i));
    settle("done " + std::to_string(i));
    const auto after = handle().build_snapshot();
    // Object identity is compared, not content: an unchanged record must hand out the very same
    // snapshot.
    EXPECT_EQ(after.get() != before.get(), c.published) << c.what;
    std::vector<Told> told;
    const auto events = client->events();
    for (; seen < events.size(); ++seen) {
      if (events[seen].is<ClientEvent::EventStarted>()) told.push_back(Told::Started);
      if (events[seen].is<ClientEvent::GateOpened>()) told.push_back(Told::GateOpened);
      if (events[seen].is<ClientEvent::EventEnded>()) told.push_back(Told::Ended);
    }
    // The whole list is compared, so an event told twice fails just as a missing one does.
    EXPECT_EQ(told, c.told == Told::Nothing ? std::vector<Told>{} : std::vector<Told>{c.told}) << c.what;
    const auto& kept = after->castle_event;
    EXPECT_EQ(kept ? std::optional<std::uint8_t>{kept->kind} : std::nullopt, c.kind_kept) << c.what;
  }
  EXPECT_TRUE(end());
}

class TerrainChangeTest : public MessengerTest {
 protected:
  // The grid for map 0 is put in place before the test body starts the session. The destructor
  // takes it away again before the base fixture is torn down, so that it does not leak into later
  // tests.
  TerrainChangeTest() { put_test_terrain(0, flat_grid(0)); }
  ~TerrainChangeTest() override { clear_test_terrain(); }
};

TEST_F(TerrainChangeTest, SetsThenClearsTheMaskBitsInTheRectanglesOfTheCurrentMap) {
  // The corners may come in either order: 10, 20, 8, 18 covers x 8 to 10 and y 18 to 20, both ends
  // included. The second message clears the single cell 9, 19.
  start({send(terrain_change(0x04, false, {{10, 20, 8, 18}})), reached("set"), sync_point("set"), pause_until("clear"),
         send(terrain_change(0x04, true, {{9, 19, 9, 19}})), reached("cleared"), sync_point("cleared")});
  settle("set");
  const auto set = handle().terrain(0);
  ASSERT_TRUE(set);
  // The scan reaches two cells beyond the rectangle on every side, so a change that spills over
  // its edge is noticed.
  for (std::uint8_t y = 16; y <= 22; ++y) {
    for (std::uint8_t x = 6; x <= 12; ++x) {
      const bool inside = x >= 8 && x <= 10 && y >= 18 && y <= 20;
      EXPECT_EQ(set->attribute(x, y), inside ? 0x04 : 0x00) << int{x} << ", " << int{y};
    }
  }
  server.resume("clear");
  settle("cleared");
  const auto cleared = handle().terrain(0);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->attribute(9, 19), 0x00);
  EXPECT_EQ(cleared->attribute(8, 18), 0x04);
  EXPECT_EQ(set->attribute(9, 19), 0x04) << "a grid once handed out never changes";

  const auto told = client->events_of<ClientEvent::TerrainChanged>();
  // The events repeat the corners as they were sent, unsorted, and the second field tells clearing
  // (1) from setting (0).
  const std::vector<ClientEvent::TerrainChanged> expected{{{{10, 20, 8, 18}}, 0, 0, 0, 0x04},
                                                          {{{9, 19, 9, 19}}, 1, 0, 0, 0x04}};
  EXPECT_EQ(told, expected);
  EXPECT_TRUE(end());
}

}  // namespace
}  // namespace ovrid_client::test
