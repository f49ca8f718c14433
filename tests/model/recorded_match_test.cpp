/*
 * Checks that a match record survives the way from JSON text to the in-memory record and back, and
 * that damaged text gives no record at all. The tests start from one sample text, which read_text
 * turns into a record; the damage cases first pass it through replaced to break a single fragment.
 * The last test goes through the stored open and finished documents instead, where one bad entry
 * must not cost its neighbours.
 */
#include <string>
#include <vector>

#include "model/match_record_documents.h"
#include "model/match_record_json.h"
#include "model_fixture.h"

namespace {

namespace mr = model::match_record;
using model_testing::ModelTest;
using RecordedMatch = ModelTest;

// One finished game and one in play, with every kind of action.
const char* const kRecordText = R"({
    "length": 5, "crawford_rule": true, "level": 1, "room": 2,
    "names": ["Ayşe", "عمر"], "winner": -1, "forfeited": false, "partial": false,
    "finished_at": 0,
    "games": [
        {"score": [0, 0], "crawford": false, "winner": 1, "points": 1, "actions": [
            {"side": 0, "kind": "roll", "dice": [3, 1], "play": [[8, 5, 0], [6, 5, 0]]},
            {"side": 1, "kind": "roll", "dice": [6, 4], "play": [[24, 14, 0]]},
            {"side": 0, "kind": "double", "cube": 2},
            {"side": 1, "kind": "drop"}]},
        {"score": [0, 1], "crawford": false, "winner": -1, "points": 0, "actions": [
            {"side": 1, "kind": "roll", "dice": [5, 5], "play": []},
            {"side": 0, "kind": "take"}]}
    ]
})";

// The result is empty both when the text does not parse as an object and when from_json refuses
// the members, so a test cannot tell the two apart.
std::optional<mr::record> read_text(const std::string& text) {
    const auto document = model::json::parse_exact(text, rapidjson::kObjectType);
    return document ? mr::from_json(*document) : std::nullopt;
}

// Changes the first occurrence only. A fragment that is not in the text fails the test by name;
// otherwise a misspelt case would quietly test the undamaged record.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(RecordedMatch, ReadsItsLayoutAndWritesItBackUnchanged) {
    const std::optional<mr::record> match = read_text(kRecordText);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->names[1], "عمر");
    ASSERT_EQ(match->games.size(), 2u);
    EXPECT_EQ(match->games[0].actions[2].kind, mr::action_kind::double_offer);
    EXPECT_EQ(match->games[0].actions[2].cube, 2);
    EXPECT_EQ(match->games[0].actions[3].kind, mr::action_kind::drop);
    // A roll without moves is a valid action and reads as an empty play, not as damage.
    EXPECT_TRUE(match->games[1].actions[0].play.empty());

    rapidjson::Document document;
    // The written value lives in the memory of the document's allocator, so the document has to
    // outlive it.
    const rapidjson::Value written = mr::to_json(*match, document.GetAllocator());
    // Comparing records instead of text keeps spacing out of the check.
    EXPECT_EQ(mr::from_json(written), match);
}

// A record kept before doubling was recorded does not know; a newer one
// says, after the members it had before, and keeps saying the same.
TEST_F(RecordedMatch, DoublingIsKnownOnlyFromRecordsThatSayIt) {
    const std::optional<mr::record> old = read_text(kRecordText);
    ASSERT_TRUE(old.has_value());
    EXPECT_FALSE(old->doubling.has_value());
    rapidjson::Document document;
    const rapidjson::Value written = mr::to_json(*old, document.GetAllocator());
    EXPECT_FALSE(written.HasMember("doubling"));

    // False has to be written as well as true, because a missing member already means that nothing
    // is known.
    for (const bool doubling : {true, false}) {
        mr::record match = *old;
        match.doubling = doubling;
        const rapidjson::Value json = mr::to_json(match, document.GetAllocator());
        ASSERT_GT(json.MemberCount(), 1u);
        const auto last = json.MemberEnd() - 1;
        EXPECT_STREQ(last->name.GetString(), "doubling");
        EXPECT_EQ(last->value.GetBool(), doubling);
        EXPECT_EQ(mr::from_json(json), match);
    }
    // A flag that is not a boolean says nothing; the record is still read.
    const std::optional<mr::record> odd = read_text(
        replaced(kRecordText, R"("finished_at": 0,)", R"("finished_at": 0, "doubling": 1,)"));
    ASSERT_TRUE(odd.has_value());
    EXPECT_FALSE(odd->doubling.has_value());
}

TEST_F(RecordedMatch, ADamagedRecordIsNoRecord) {
    // Each pair breaks one rule: a die beyond 6, a move that runs from 14 up to 24, a start at 26,
    // a side other than 0 or 1, an unknown kind, a cube offered at 1.
    const std::vector<std::pair<std::string, std::string>> damage = {
        {R"("length": 5)", R"("length": 0)"},
        {R"("names": ["Ayşe", "عمر"])", R"("names": ["Ayşe"])"},
        {R"("dice": [3, 1])", R"("dice": [3, 7])"},
        {R"([24, 14, 0])", R"([14, 24, 0])"},
        {R"([24, 14, 0])", R"([26, 14, 0])"},
        {R"("side": 1, "kind": "drop")", R"("side": 2, "kind": "drop")"},
        {R"("kind": "drop")", R"("kind": "resign")"},
        {R"("cube": 2)", R"("cube": 1)"},
        // Only the last game may be unfinished.
        {R"("winner": 1, "points": 1)", R"("winner": -1, "points": 0)"},
    };
    for (const auto& [from, to] : damage) {
        EXPECT_FALSE(read_text(replaced(kRecordText, from, to)).has_value()) << to;
    }
}

TEST_F(RecordedMatch, DocumentsAreScrambledAndADamagedFinishedEntryIsLeftOut) {
    const std::optional<mr::record> match = read_text(kRecordText);
    ASSERT_TRUE(match.has_value());
    mr::save_open_record(*match);
    EXPECT_EQ(mr::read_open_record(), match);
    EXPECT_EQ(stored_text(mr::kOpenDocument, false).find("length"), std::string::npos);

    // The damaged entry stands between two good ones, so a count of 2 shows that reading goes on
    // after it.
    write_stored(mr::kFinishedDocument,
                 std::string("[") + kRecordText + R"(, {"length": "five"}, )" + kRecordText + "]");
    EXPECT_EQ(mr::read_finished_records().size(), 2u);

    // An empty object parses, but it lacks the members a record needs.
    write_stored(mr::kOpenDocument, "{}");
    EXPECT_FALSE(mr::read_open_record().has_value());
}

}  // namespace
