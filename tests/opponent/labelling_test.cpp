/*
 * Runs the trainer's pipeline at a small size: positions from games become keys, a search or
 * rollout labels them with five outcomes, batch files store them, and a supervised fit turns them
 * into a network that can be exported, imported and put to play. The helpers make the material:
 * keys from benchmark games, hand-made races, turns of random games. Many of the tests reach one
 * result by two routes, such as a straight and a resumed run or one thread and several, and
 * compare files byte for byte. That works only while the draws depend on the given seeds alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "duel.h"
#include "label_run.h"
#include "level_picker.h"
#include "lookahead.h"
#include "money_game.h"
#include "platform/services/seeded_draws.h"
#include "position_record.h"
#include "pubeval.h"
#include "rules/network_input_key.h"
#include "search_picker.h"
#include "sparse_features.h"
#include "strength.h"
#include "supervised_trainer.h"
#include "support/temp_dir.h"
#include "td_network.h"

namespace {

// Positions of a few benchmark games, each with the side on roll.
std::vector<NetworkInputKey> sampleKeys(int pairs) {
    // The tests index straight into this list, up to entry 30, so a single pair of games has to
    // give at least 31 positions.
    std::vector<NetworkInputKey> keys;
    train::PubevalPicker a;
    train::PubevalPicker b;
    train::runDuel(a, b, pairs, 5,
                   [&](const train::MoneyGame& game, const AIAgent::Dice&, int side) {
                       keys.push_back(networkInputKeyOf(game.rules(), side));
                   });
    return keys;
}

// Inputs the sparse list leaves out count as 0 here, so comparing with extractFeatures also shows
// that encodeKey dropped no input that isn't zero.
std::vector<float> dense(const train::SparseFeatures& sparse) {
    std::vector<float> out(294, 0.0f);
    for (int e = 0; e < sparse.count; ++e) {
        out[sparse.entries[static_cast<std::size_t>(e)].index] =
            sparse.entries[static_cast<std::size_t>(e)].value;
    }
    return out;
}

// A position from its cells: rival checkers positive, user checkers negative.
NetworkInputKey keyOf(const std::vector<std::pair<int, int>>& points, int userOff, int rivalOff,
                      int sideOnRoll) {
    // Cells 0 to 23 are the points, 26 and 27 the checkers borne off and 28 the side on roll. The
    // bar cells, 24 and 25, stay as a new key has them, so these positions have nobody on the bar.
    NetworkInputKey key;
    for (const auto& [point, count] : points) {
        key.cells[static_cast<std::size_t>(point)] = static_cast<std::int8_t>(count);
    }
    key.cells[26] = static_cast<std::int8_t>(userOff);
    key.cells[27] = static_cast<std::int8_t>(rivalOff);
    key.cells[28] = static_cast<std::int8_t>(sideOnRoll);
    return key;
}

void expectOutcomes(const train::Outcomes& actual, const train::Outcomes& expected) {
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k], expected[k], 1e-6f) << "outcome " << k;
    }
}

TEST(LabelledPositions, KeysRebuildTheirPositionAndItsInputs) {
    AIAgent agent;
    int contact = 0;
    const std::vector<NetworkInputKey> keys = sampleKeys(2);
    for (const NetworkInputKey& key : keys) {
        // One agent takes the keys in turn, so loadKey must replace the whole position; a checker
        // left over from the previous key would show in the comparisons below.
        train::loadKey(agent, key);
        ASSERT_EQ(networkInputKeyOf(agent, key.cells[28]), key);
        ASSERT_EQ(dense(train::encodeKey(key)), agent.extractFeatures(key.cells[28]));
        ASSERT_EQ(train::keyHasContact(key), agent.isThereContactBetweenPlayers());
        contact += train::keyHasContact(key) ? 1 : 0;
    }
    // Both bounds together make sure the sample held positions with contact and positions without,
    // so keyHasContact was tried on both answers.
    EXPECT_GT(contact, 0);
    EXPECT_LT(contact, static_cast<int>(keys.size()));
}

TEST(LabelledPositions, FilesRoundTripAndDamagedOnesAreRefusedWhole) {
    testing_support::TempWritableDir dir;
    std::vector<train::LabelledPosition> written;
    for (const NetworkInputKey& key : sampleKeys(1)) {
        written.push_back({key, {0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f}});
    }
    const std::string path = dir.path() + "set.bin";
    ASSERT_TRUE(train::writePositions(path, written));
    std::vector<train::LabelledPosition> read;
    ASSERT_TRUE(train::readPositions(path, read));
    ASSERT_EQ(read.size(), written.size());
    EXPECT_EQ(read.back().key, written.back().key);
    EXPECT_EQ(read.back().outcomes, written.back().outcomes);

    const std::string bytes = engine::FileUtils::readWholeFile(path);
    // The vector handed in holds one entry and must still hold one after the refusal: a reader
    // that appended the good records before meeting the bad one would change its size.
    const auto damaged = [&](const std::string& text) {
        std::ofstream(dir.path() + "bad.bin", std::ios::binary) << text;
        std::vector<train::LabelledPosition> kept(1);
        EXPECT_FALSE(train::readPositions(dir.path() + "bad.bin", kept));
        EXPECT_EQ(kept.size(), 1u);
    };
    // Three bytes are less than one record, so the last record is cut in its middle and the ones
    // before it are whole.
    damaged(bytes.substr(0, bytes.size() - 3));  // torn
    damaged("X" + bytes.substr(1));              // another tag
    std::string impossible = bytes;
    // Byte 8 is the first after the 8-byte head: cell 0 of the first key. Fifteen rival checkers
    // there are too many as soon as the rival has one more anywhere else.
    impossible[8] = 15;  // a sixteenth rival checker
    damaged(impossible);
    EXPECT_FALSE(train::readPositions(dir.path() + "missing.bin", read));
}

TEST(Lookahead, LabelsOfRacesDecidedWithinTwoRolls) {
    const train::TdNetwork net(8, 3);
    train::MoneyGame game;
    // The rival's last checker on its 6-point: it misses with 1-1, 1-2, 1-3,
    // 1-4 and 2-3, 9 throws in 36, and the user then bears off its last.
    const NetworkInputKey lastChecker = keyOf({{18, 1}, {0, -1}}, 14, 14, 1);
    train::loadKey(game.rules(), lastChecker);
    // The first outcome is the rival's chance to win: 27 throws of 36 bear off, 27 / 36 = 0.75.
    // The two rolls of search reach the end of each line, so nothing of the untrained network gets
    // into the result.
    expectOutcomes(train::Lookahead(net, 2, 4).evaluate(game, 1), {0.75f, 0, 0, 0, 0});
    // The same race with the sides swapped.
    train::loadKey(game.rules(), keyOf({{5, -1}, {23, 1}}, 14, 14, 0));
    // Outcomes stay on the rival's side whoever rolls. The user now bears off with 27 throws, and
    // the rival, one pip from home, wins after the other 9: 9 / 36 = 0.25.
    expectOutcomes(train::Lookahead(net, 2, 4).evaluate(game, 0), {0.25f, 0, 0, 0, 0});
    // Two rival checkers on its 1-point bear off with every throw; the user,
    // with none off and a checker in the rival's home, loses a backgammon.
    train::loadKey(game.rules(), keyOf({{23, 2}, {19, -1}, {3, -14}}, 0, 13, 1));
    // The outcomes are nested: a backgammon for the rival also counts as a gammon and as a win, so
    // the first three are all 1. The last two belong to the user's gammons and backgammons.
    expectOutcomes(train::Lookahead(net, 1, 4).evaluate(game, 1), {1, 1, 1, 0, 0});
    // No search: the network's own outcomes.
    train::loadKey(game.rules(), lastChecker);
    expectOutcomes(train::Lookahead(net, 0, 4).evaluate(game, 1),
                   net.evaluate(train::encodeKey(lastChecker)));
}

TEST(TruncatedRollout, EndsInResultsOrRatingsAndRestoresThePosition) {
    const train::TdNetwork net(8, 3);
    train::MoneyGame game;
    std::mt19937 dice(4);
    // The rival's checker on its 6-point misses with 9 throws in 36, after
    // which the user bears off its last checker: rollouts see only results.
    const NetworkInputKey lastChecker = keyOf({{18, 1}, {0, -1}}, 14, 14, 1);
    train::loadKey(game.rules(), lastChecker);
    // The expected 27 / 36 leaves no room for chance although the rollout draws dice: the first
    // throw has to be weighed over all 36, and after it the race is decided within the rolls that
    // follow.
    expectOutcomes(train::TruncatedRollout(net, 5, 2).evaluate(game, 1, dice), {0.75f, 0, 0, 0, 0});
    EXPECT_EQ(networkInputKeyOf(game.rules(), 1), lastChecker);
    // One roll of rollout is the one-roll search.
    for (const NetworkInputKey& key : sampleKeys(1)) {
        train::loadKey(game.rules(), key);
        const int side = key.cells[28];
        const train::Outcomes searched = train::Lookahead(net, 1, 4).evaluate(game, side);
        const train::Outcomes rolled =
            train::TruncatedRollout(net, 1, 1).evaluate(game, side, dice);
        for (std::size_t k = 0; k < searched.size(); ++k) {
            ASSERT_NEAR(rolled[k], searched[k], 1e-5f);
        }
        // Both evaluations play moves on this very game, so the position must be put back once
        // they are done.
        ASSERT_EQ(networkInputKeyOf(game.rules(), side), key);
    }
    // Longer rollouts from the same dice are the same.
    train::loadKey(game.rules(), sampleKeys(1)[30]);
    // Two generators with one seed, because a rollout takes its draws from the generator it is
    // given: a second run on the same one would start from other dice.
    std::mt19937 a(8);
    std::mt19937 b(8);
    EXPECT_EQ(train::TruncatedRollout(net, 6, 1).evaluate(game, 0, a),
              train::TruncatedRollout(net, 6, 1).evaluate(game, 0, b));
}

// Three batches of two games, labelled by the one-roll search.
train::LabelSettings smallRun(std::uint32_t seed, int candidates, int randomCandidates) {
    // These counts make a run of 3 x 2 = 6 games. Settings not named here keep their defaults, and
    // callers change further ones, such as rolloutPlies, on the returned copy.
    train::LabelSettings settings;
    settings.seed = seed;
    settings.gamesPerBatch = 2;
    settings.batches = 3;
    settings.candidates = candidates;
    settings.randomCandidates = randomCandidates;
    return settings;
}

TEST(LabelRun, ResumedRunEndsWithTheFilesOfAStraightRun) {
    testing_support::TempWritableDir dir;
    const train::TdNetwork net(8, 4);
    const train::LabelSettings plain = smallRun(9, 0, 0);
    train::LabelSettings candidates = smallRun(9, 2, 1);
    candidates.rolloutPlies = 2;
    for (const train::LabelSettings& settings : {plain, candidates}) {
        SCOPED_TRACE(train::describe(settings, "net"));
        // The candidate count, 0 or 2, is part of the folder name, so the second pass starts in
        // empty folders. With shared ones it would find the first pass's batches and take them as
        // done.
        const std::string straight = dir.path() + "straight" + std::to_string(settings.candidates);
        const std::string resumed = dir.path() + "resumed" + std::to_string(settings.candidates);
        std::filesystem::create_directories(straight);
        std::filesystem::create_directories(resumed);
        // Two threads here and three below: the files can only agree if a batch's content depends
        // on the settings and its number, not on which thread labels it or when.
        ASSERT_TRUE(train::runLabelling(net, settings, straight, 2, 60.0, {}));
        // A run stopped after its second batch, then resumed on three threads.
        ASSERT_TRUE(train::writePositions(train::batchPath(resumed, 1),
                                          train::labelBatch(net, settings, 1)));
        // Just the middle batch is on disk, so the resumed run has to fill in batch 0 before it
        // and batch 2 after it, instead of counting on from the last file.
        train::LabelProgress last;
        ASSERT_TRUE(train::runLabelling(net, settings, resumed, 3, 60.0,
                                        [&](const train::LabelProgress& p) { last = p; }));
        // The batch found on disk counts as done too: 1 found + 2 labelled = 3.
        EXPECT_EQ(last.batchesDone, 3);
        EXPECT_EQ(last.batchesFound, 1);
        for (long b = 0; b < settings.batches; ++b) {
            const std::string a = engine::FileUtils::readWholeFile(train::batchPath(straight, b));
            // Over 20 records: 8 bytes of head, then 49 a record, 29 key cells and five 4-byte
            // outcomes. Without this, two empty files would pass as equal.
            EXPECT_GT(a.size(), 8u + 49u * 20u);
            EXPECT_EQ(a, engine::FileUtils::readWholeFile(train::batchPath(resumed, b)));
        }
        std::vector<train::LabelledPosition> labelled;
        ASSERT_TRUE(train::readPositions(train::batchPath(straight, 0), labelled));
        int contact = 0;
        for (const auto& p : labelled) {
            contact += train::keyHasContact(p.key) ? 1 : 0;
            for (const float o : p.outcomes) {
                ASSERT_GE(o, 0.0f);
                ASSERT_LE(o, 1.0f);
            }
            // A gammon is also a win, so the second outcome can't exceed the first.
            ASSERT_GE(p.outcomes[0], p.outcomes[1]);
        }
        // In whole numbers, more than eight tenths of the positions have contact: of 100
        // positions, 81 pass and 80 don't.
        EXPECT_GT(contact * 10, static_cast<int>(labelled.size()) * 8);
    }
}

TEST(LabelRun, ReadingAPartOfARunSaysWhichFilesItHeld) {
    testing_support::TempWritableDir dir;
    const train::TdNetwork net(8, 4);
    const train::LabelSettings settings = smallRun(5, 0, 0);
    // A finished run of four batches, and a run still labelling batch 2.
    const std::string whole = dir.path() + "whole";
    const std::string part = dir.path() + "part";
    std::size_t expected = 0;
    for (const auto& [folder, batches] : {std::pair{whole, std::vector<long>{0, 1, 2, 3}},
                                          std::pair{part, std::vector<long>{0, 1, 3, 4}}}) {
        std::filesystem::create_directories(folder);
        for (const long b : batches) {
            const auto labelled = train::labelBatch(net, settings, b);
            ASSERT_TRUE(train::writePositions(train::batchPath(folder, b), labelled));
            expected += labelled.size();
        }
    }
    std::vector<train::LabelledPosition> read;
    std::vector<std::string> files;
    std::string problem;
    // The folders come as one list parted by commas, and the files' descriptions come back in the
    // same order.
    ASSERT_TRUE(train::readLabelRuns(whole + "," + part, read, problem, &files));
    // Batches 0, 1 and 3 are in both folders with the same content, yet the sum counts them twice:
    // reading joins the runs and doesn't drop repeated positions.
    EXPECT_EQ(read.size(), expected);
    // The number after "up to" is the highest batch, not the count. Four files up to batch 4 leave
    // one of 0 to 4 out, and the text names it.
    EXPECT_EQ(files, (std::vector<std::string>{
                         whole + ": 4 batch files up to batch-000003.bin",
                         part + ": 4 batch files up to batch-000004.bin, without 2"}));
}

TEST(LabelRun, CandidatesLabelThePositionsAfterEachTurnsMovesByTheirSearch) {
    const train::TdNetwork net(8, 4);
    const std::vector<train::LabelledPosition> labelled =
        train::labelBatch(net, smallRun(3, 3, 1), 0);
    train::MoneyGame game;
    int sideChanges = 0;
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        const NetworkInputKey& key = labelled[i].key;
        train::loadKey(game.rules(), key);
        // Each label is worked out again from its key alone, which shows that outcomes and
        // positions weren't mixed up when the candidates of a turn were collected.
        const train::Outcomes searched = train::Lookahead(net, 1, 4).evaluate(game, key.cells[28]);
        for (std::size_t k = 0; k < searched.size(); ++k) {
            ASSERT_NEAR(labelled[i].outcomes[k], searched[k], 1e-6f) << i;
        }
        // A turn's candidates are distinct positions with the same side on roll.
        if (i > 0 && labelled[i - 1].key.cells[28] != key.cells[28]) {
            ++sideChanges;
        } else if (i > 0) {
            EXPECT_NE(labelled[i - 1].key, key) << i;
        }
    }
    EXPECT_GT(sideChanges, 20);
    // Up to four positions a turn, fewer where the roll leaves fewer.
    EXPECT_GT(labelled.size(), 2u * static_cast<std::size_t>(sideChanges + 1));
}

TEST(SupervisedFit, LearnsItsLabelsAndResumesLikeAStraightRun) {
    testing_support::TempWritableDir dir;
    const train::TdNetwork start(8, 6);
    train::LabelSettings labelling;
    labelling.gamesPerBatch = 3;
    // The labels are the starting network's own searches, which look further than its plain
    // ratings, so the fit has an error to bring down.
    const std::vector<train::LabelledPosition> data = train::labelBatch(start, labelling, 0);
    train::FitSettings settings;
    settings.epochs = 4;
    settings.alpha = 0.2f;
    settings.alphaFinal = 0.05f;

    train::SupervisedTrainer straight(start, settings);
    const double firstError = straight.runEpoch(data);
    for (int e = 1; e < settings.epochs; ++e) straight.runEpoch(data);
    // The error after the last epoch is measured on the same data and must be below the one the
    // first epoch returned.
    EXPECT_LT(train::errorOn(straight.network(), data).outcomeMse, firstError);

    train::SupervisedTrainer first(start, settings);
    first.runEpoch(data);
    first.runEpoch(data);
    const std::string checkpoint = dir.path() + "fit.bin";
    ASSERT_TRUE(first.saveCheckpoint(checkpoint));
    // Built on purpose with another size and default settings: the network, the settings and the
    // epoch count must all come from the checkpoint, or the loop below would stop at the wrong
    // epoch.
    train::SupervisedTrainer resumed(train::TdNetwork(3, 1), train::FitSettings{});
    ASSERT_TRUE(resumed.loadCheckpoint(checkpoint));
    EXPECT_EQ(resumed.epochsDone(), 2);
    while (resumed.epochsDone() < resumed.settings().epochs) resumed.runEpoch(data);
    ASSERT_TRUE(straight.network().exportFann(dir.path() + "a.net"));
    ASSERT_TRUE(resumed.network().exportFann(dir.path() + "b.net"));
    // Whole files are compared, so the weights must agree in each written digit, not just nearly.
    EXPECT_EQ(engine::FileUtils::readWholeFile(dir.path() + "a.net"),
              engine::FileUtils::readWholeFile(dir.path() + "b.net"));
}

// The distinct positions after each turn's moves (up to twelve) in games of
// random moves, one list a turn in the order played; turns without a move
// are left out.
std::vector<std::vector<train::LabelledPosition>> randomTurns(int games, std::uint32_t seed) {
    std::mt19937 rng(seed);
    const auto die = [&rng] { return engine::seeded::between(rng, 1, 6); };
    std::vector<std::vector<train::LabelledPosition>> turns;
    for (int g = 0; g < games; ++g) {
        train::MoneyGame game;
        int side = g % 2;
        // Random play can drag on, so a game is given up after 3000 turns. The side passes on here
        // even when it had no move.
        for (int k = 0; k < 3000 && !game.over(); ++k, side = 1 - side) {
            // Braces evaluate their entries from left to right, so the two draws have a fixed
            // order. As arguments of a function call they might be drawn in either order, and the
            // games would differ between compilers.
            const AIAgent::Dice roll{die(), die()};
            const AIAgent::MoveList moves = game.legalMoves(side, roll);
            std::vector<train::LabelledPosition> turn;
            for (std::size_t m = 0; m < moves.size() && turn.size() < 12; ++m) {
                // Each move is tried on the live game: play it, read the key and whether the game
                // is over, then undo it with the recorded hits. Both must be read before the undo,
                // which brings the old position back.
                const HitRecord hits = game.rules().takeAction(moves[m], side);
                // After the move the other side is on roll, hence 1 - side.
                const NetworkInputKey key = networkInputKeyOf(game.rules(), 1 - side);
                const bool over = game.over();
                game.rules().undoAction(moves[m], side, hits);
                // Different moves can lead to the same position, for instance the same two steps
                // in the other order, and a turn lists such a position once.
                const bool seen = std::any_of(turn.begin(), turn.end(),
                                              [&](const auto& p) { return p.key == key; });
                // A move that ends the game leaves no position to rate, so a turn with nothing but
                // such moves stays empty and is left out too.
                if (!over && !seen) turn.push_back({key, {}});
            }
            if (!turn.empty()) turns.push_back(turn);
            if (!moves.empty()) {
                // The move played is drawn from all legal moves, not only from the twelve that may
                // be listed.
                game.play(moves[engine::seeded::below(rng, moves.size())], side);
            }
        }
    }
    return turns;
}

// The turns laid end to end, and where each starts.
std::pair<std::vector<train::LabelledPosition>, std::vector<std::size_t>> laidOut(
    const std::vector<std::vector<train::LabelledPosition>>& turns) {
    std::pair<std::vector<train::LabelledPosition>, std::vector<std::size_t>> out;
    for (const auto& turn : turns) {
        out.second.push_back(out.first.size());
        out.first.insert(out.first.end(), turn.begin(), turn.end());
    }
    // One entry more than there are turns: turn i runs from entry i up to entry i + 1. Turns of 3
    // and 2 positions give {0, 3, 5}, the same form turnStarts returns.
    out.second.push_back(out.first.size());
    return out;
}

TEST(SupervisedFit, TurnsOfOneSideAreToldApartWhereTheOthersTurnsAreLeftOut) {
    const auto turns = randomTurns(6, 17);
    ASSERT_GT(turns.size(), 300u);
    std::vector<std::vector<train::LabelledPosition>> userTurns;
    int hitting = 0;
    int bearingOff = 0;
    for (const auto& turn : turns) {
        // After the user's move the rival is on roll.
        if (turn.front().key.cells[28] == 1) userTurns.push_back(turn);
        // Cells 24 and 25 are the bar, 26 and 27 the checkers off. A turn counts once when any of
        // its positions differs from its first one there.
        const auto differs = [&](std::size_t cell) {
            return std::any_of(turn.begin(), turn.end(), [&](const auto& p) {
                return p.key.cells[cell] != turn.front().key.cells[cell];
            });
        };
        hitting += differs(24) || differs(25) ? 1 : 0;
        bearingOff += differs(26) || differs(27) ? 1 : 0;
    }
    // The games hold turns whose moves hit or bear off differently.
    EXPECT_GT(hitting, 20);
    EXPECT_GT(bearingOff, 10);

    // Every cut falls between two turns, and all but a few (positions that
    // a move of either could have led to) are found.
    const auto expectTurnsFound = [](const std::vector<train::LabelledPosition>& positions,
                                     const std::vector<std::size_t>& starts) {
        const std::vector<std::size_t> found = train::turnStarts(positions, true);
        for (const std::size_t cut : found) {
            EXPECT_TRUE(std::binary_search(starts.begin(), starts.end(), cut)) << cut;
        }
        // At least 99 in 100 starts, the closing entry included. With 301 turns there are 302
        // entries: 299 found pass, as 29900 > 29898, and 298 don't.
        EXPECT_GT(found.size() * 100, starts.size() * 99);
    };
    const auto [all, allStarts] = laidOut(turns);
    expectTurnsFound(all, allStarts);
    // With the rival on roll in all of these positions, the side can't tell the turns apart; the
    // cuts must come from the positions themselves.
    const auto [user, userStarts] = laidOut(userTurns);
    expectTurnsFound(user, userStarts);
    // Without the second argument only a change of side cuts, so the whole list is one turn.
    EXPECT_EQ(train::turnStarts(user), (std::vector<std::size_t>{0, user.size()}));
}

TEST(SupervisedFit, TurnLossLearnsTheDifferencesBetweenATurnsCandidates) {
    std::vector<train::LabelledPosition> sides(6);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // The sides on roll are 1, 1, 0, 1, 1, 1: they change at 2 and at 3, and the list ends at
        // 6.
        sides[i].key.cells[28] = static_cast<std::int8_t>(i == 2 ? 0 : 1);
    }
    EXPECT_EQ(train::turnStarts(sides), (std::vector<std::size_t>{0, 2, 3, 6}));
    EXPECT_EQ(train::turnStarts({}), (std::vector<std::size_t>{0}));

    testing_support::TempWritableDir dir;
    // Labels from another network than the one being fitted, so the candidates' differences are
    // something it has yet to learn.
    const std::vector<train::LabelledPosition> data =
        train::labelBatch(train::TdNetwork(12, 7), smallRun(3, 3, 1), 0);
    const train::TdNetwork start(8, 2);
    train::FitSettings plain;
    plain.epochs = 9;
    plain.alpha = 0.1f;
    plain.alphaFinal = 0.05f;
    plain.loss = train::TdNetwork::Loss::CrossEntropy;
    train::SupervisedTrainer positions(start, plain);
    // Eight of the nine epochs; the last is kept for the comparison of a resumed fit with one that
    // went straight on.
    for (int e = 0; e < plain.epochs - 1; ++e) positions.runEpoch(data);
    const train::TurnError before = train::turnError(start, data);
    const train::TurnError alone = train::turnError(positions.network(), data);
    EXPECT_GT(before.turns, 20);
    EXPECT_GT(before.rms, 0.0);
    // The number of turns comes from the data, not from the network, so the two errors are taken
    // over the same turns.
    EXPECT_EQ(alone.turns, before.turns);

    // The squared differences, and the choice chances at a temperature.
    for (const float temperature : {0.0f, 0.05f}) {
        SCOPED_TRACE(temperature);
        train::FitSettings turns = plain;
        turns.rankWeight = 4.0f;
        turns.rankTemperature = temperature;
        train::SupervisedTrainer candidates(start, turns);
        for (int e = 0; e < plain.epochs - 1; ++e) candidates.runEpoch(data);
        const train::TurnError learnt = train::turnError(candidates.network(), data);
        EXPECT_LT(learnt.rms, before.rms);
        // The plain fit saw the same data for as many epochs from the same start, so beating it
        // shows the gain of the turn loss and not just of training.
        EXPECT_LT(learnt.rms, alone.rms);
        EXPECT_GT(learnt.bestAgreed, alone.bestAgreed);

        // Resumed with its turn loss, the fit goes on as it would have.
        ASSERT_TRUE(candidates.saveCheckpoint(dir.path() + "fit.bin"));
        // Given the plain settings, so the rank weight and temperature checked below can only have
        // come from the checkpoint.
        train::SupervisedTrainer resumed(start, plain);
        ASSERT_TRUE(resumed.loadCheckpoint(dir.path() + "fit.bin"));
        EXPECT_EQ(resumed.settings().rankWeight, 4.0f);
        EXPECT_EQ(resumed.settings().rankTemperature, temperature);
        candidates.runEpoch(data);
        resumed.runEpoch(data);
        ASSERT_TRUE(candidates.network().exportFann(dir.path() + "a.net"));
        ASSERT_TRUE(resumed.network().exportFann(dir.path() + "b.net"));
        EXPECT_EQ(engine::FileUtils::readWholeFile(dir.path() + "a.net"),
                  engine::FileUtils::readWholeFile(dir.path() + "b.net"));
    }

    // Turns told apart: the run holds turns of one side in a row (its race
    // positions are partly left out), so the fit differs, and a resumed fit
    // keeps the setting.
    ASSERT_GT(train::turnStarts(data, true).size(), train::turnStarts(data).size());
    train::FitSettings joined = plain;
    joined.rankWeight = 4.0f;
    train::FitSettings split = joined;
    split.splitTurns = true;
    train::SupervisedTrainer together(start, joined);
    train::SupervisedTrainer apart(start, split);
    together.runEpoch(data);
    apart.runEpoch(data);
    ASSERT_TRUE(apart.saveCheckpoint(dir.path() + "fit.bin"));
    train::SupervisedTrainer resumed(start, plain);
    ASSERT_TRUE(resumed.loadCheckpoint(dir.path() + "fit.bin"));
    EXPECT_TRUE(resumed.settings().splitTurns);
    apart.runEpoch(data);
    resumed.runEpoch(data);
    // The joined fit also runs two epochs, which leaves splitTurns as the one difference between
    // it and the split fit.
    together.runEpoch(data);
    ASSERT_TRUE(apart.network().exportFann(dir.path() + "a.net"));
    ASSERT_TRUE(resumed.network().exportFann(dir.path() + "b.net"));
    ASSERT_TRUE(together.network().exportFann(dir.path() + "c.net"));
    const std::string apartFile = engine::FileUtils::readWholeFile(dir.path() + "a.net");
    EXPECT_EQ(apartFile, engine::FileUtils::readWholeFile(dir.path() + "b.net"));
    EXPECT_NE(apartFile, engine::FileUtils::readWholeFile(dir.path() + "c.net"));
}

TEST(SupervisedFit, CrossEntropyStepsDoNotFadeForRareOutcomes) {
    const NetworkInputKey key = sampleKeys(1)[12];
    const train::SparseFeatures x = train::encodeKey(key);
    const train::TdNetwork start(8, 2);
    const train::Outcomes before = start.evaluate(x);
    // Targets far from the outputs, one of them a backgammon loss for sure.
    const train::Outcomes target{1.0f, 1.0f, 1.0f, 0.0f, 1.0f};
    // Both copies take a single step from the same weights, so their moves can be compared outcome
    // by outcome.
    train::TdNetwork squared = start;
    train::TdNetwork crossEntropy = start;
    squared.learn(x, target, 0.05f, train::TdNetwork::Loss::SquaredError);
    crossEntropy.learn(x, target, 0.05f, train::TdNetwork::Loss::CrossEntropy);
    const train::Outcomes a = squared.evaluate(x);
    const train::Outcomes b = crossEntropy.evaluate(x);
    for (std::size_t k = 0; k < target.size(); ++k) {
        // The sign turns each change into progress towards the target: with a target of 0 a fall
        // counts as positive, so both checks below read the same way.
        const float towards = target[k] > before[k] ? 1.0f : -1.0f;
        // For an output of 0.1 the squared error's step carries the factor 0.1 x 0.9 = 0.09, which
        // the cross entropy's lacks. Even at 0.5 the factor is 0.25, a ratio of 4; asking for 2
        // leaves room for the bend of the curve over a whole step.
        EXPECT_GT((a[k] - before[k]) * towards, 0.0f) << k;
        // y (1 - y) <= 1/4: the squared error's step is at most a quarter.
        EXPECT_GT((b[k] - before[k]) * towards, 2.0f * (a[k] - before[k]) * towards) << k;
    }
}

TEST(SupervisedFit, ErrorOnATinySet) {
    const train::TdNetwork net(6, 2);
    const std::vector<NetworkInputKey> keys = sampleKeys(1);
    std::vector<train::LabelledPosition> own;
    std::vector<train::LabelledPosition> shifted;
    for (std::size_t i = 0; i < 4; ++i) {
        // Entries 0, 10, 20 and 30, labelled with the network's own outputs, so the error has to
        // come out as zero.
        const train::Outcomes y = net.evaluate(train::encodeKey(keys[i * 10]));
        own.push_back({keys[i * 10], y});
        train::Outcomes more = y;
        more[1] += 0.1f;  // a tenth more gammons: a tenth more equity
        shifted.push_back({keys[i * 10], more});
    }
    const train::LabelError none = train::errorOn(net, own);
    EXPECT_EQ(none.positions, 4);
    EXPECT_NEAR(none.equityMeanAbs, 0.0, 1e-6);
    const train::LabelError some = train::errorOn(net, shifted);
    // All four positions are off by the same 0.1, so the mean and the root mean square agree.
    EXPECT_NEAR(some.equityMeanAbs, 0.1, 1e-5);
    EXPECT_NEAR(some.equityRms, 0.1, 1e-5);
    // One outcome of five is off by 0.1: 0.1 squared is 0.01, spread over the five.
    EXPECT_NEAR(some.outcomeMse, 0.01 / 5, 1e-6);
}

TEST(TrainerNetwork, ImportsItsExportAndWidensWithoutChangingItsRatings) {
    testing_support::TempWritableDir dir;
    const train::TdNetwork net(10, 8);
    const std::string path = dir.path() + "n.net";
    ASSERT_TRUE(net.exportFann(path));
    train::TdNetwork imported;
    ASSERT_TRUE(imported.importFann(path));
    EXPECT_EQ(imported.hiddenCount(), 10);
    // The six added hidden units must leave the outputs as they were, so that training can go on
    // from the narrower network's strength.
    const train::TdNetwork wide = net.widened(16, 2);
    EXPECT_EQ(wide.hiddenCount(), 16);
    for (const NetworkInputKey& key : sampleKeys(1)) {
        const train::SparseFeatures x = train::encodeKey(key);
        const train::Outcomes expected = net.evaluate(x);
        const train::Outcomes a = imported.evaluate(x);
        const train::Outcomes b = wide.evaluate(x);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            ASSERT_NEAR(a[k], expected[k], 1e-6f);
            ASSERT_NEAR(b[k], expected[k], 1e-6f);
        }
    }
    std::ofstream(dir.path() + "linear.net") << "not a network";
    // A refused import leaves the network it was called on as it was, still with 10 hidden units.
    EXPECT_FALSE(imported.importFann(dir.path() + "linear.net"));
    EXPECT_EQ(imported.hiddenCount(), 10);
}

TEST(ParallelDuel, EqualsTheSequentialDuel) {
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "n.net";
    ASSERT_TRUE(train::TdNetwork(6, 3).exportFann(path));
    NetworkEvaluator network;
    ASSERT_TRUE(network.load(path));
    AIAgent agent;
    agent.useEvaluator(network);
    train::LevelPicker tested(agent, 2);
    train::PubevalPicker benchmark;
    const train::DuelResult sequential = train::runDuel(tested, benchmark, 5, 17);

    // The pickers are passed as functions that make them, so that threads needn't share one. The
    // outcome must not depend on how the five pairs fall to the three threads, so a pair's dice
    // can't hang on the pairs played before it.
    const train::DuelResult parallel =
        train::runDuelOnThreads([&] { return std::make_unique<train::NetworkLevelPicker>(path); },
                                [] { return std::make_unique<train::PubevalPicker>(); }, 5, 17, 3);
    EXPECT_EQ(parallel.pairs, 5);
    EXPECT_DOUBLE_EQ(parallel.pointsPerGame, sequential.pointsPerGame);
    EXPECT_DOUBLE_EQ(parallel.interval95, sequential.interval95);
    EXPECT_EQ(parallel.wins, sequential.wins);
    EXPECT_EQ(parallel.losses, sequential.losses);
}

TEST(SearchLevelPicker, WithoutSearchPlaysLevelTwoAndWithSearchFinishesItsGames) {
    testing_support::TempWritableDir dir;
    const std::string path = dir.path() + "n.net";
    ASSERT_TRUE(train::TdNetwork(12, 5).exportFann(path));
    train::PubevalPicker benchmark;
    train::NetworkLevelPicker levelTwo(path);
    // With 0 rolls of search the picker must choose the very moves of level two; the same opponent
    // and dice then give the same result.
    train::SearchLevelPicker noSearch(path, 0, 4);
    ASSERT_TRUE(noSearch.loaded());
    const train::DuelResult expected = train::runDuel(levelTwo, benchmark, 3, 21);
    const train::DuelResult played = train::runDuel(noSearch, benchmark, 3, 21);
    EXPECT_DOUBLE_EQ(played.pointsPerGame, expected.pointsPerGame);
    EXPECT_EQ(played.wins, expected.wins);
    EXPECT_EQ(played.losses, expected.losses);

    train::SearchLevelPicker oneRoll(path, 1, 2);
    const train::DuelResult searched = train::runDuel(oneRoll, benchmark, 1, 21);
    // A full game with search must reach its end, not be cut off as unfinished.
    EXPECT_EQ(searched.unfinished, 0);
    // A missing network file doesn't stop the construction; loaded() tells, so it has to be asked
    // before the picker is put to play.
    EXPECT_FALSE(train::SearchLevelPicker(dir.path() + "missing.net", 1, 2).loaded());
}

}  // namespace
