// The floating-point build of FANN; its C++ wrapper needs the C API declared
// first, so the two keep this order.
// clang-format off
#include <floatfann.h>
#include <fann_cpp.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "duel.h"
#include "label_run.h"
#include "level_picker.h"
#include "money_game.h"
#include "network_average.h"
#include "pubeval.h"
#include "selfplay_trainer.h"
#include "sparse_features.h"
#include "supervised_trainer.h"
#include "support/temp_dir.h"
#include "td_network.h"

namespace {

// Positions from a few games of the benchmark evaluator against itself,
// with the side on roll, so the checks below see bars, hits and bear-offs.
std::vector<std::pair<AIAgent::Stacks, std::pair<AIAgent::Stacks, AIAgent::Stacks>>>
samplePositions(int pairs) {
    std::vector<std::pair<AIAgent::Stacks, std::pair<AIAgent::Stacks, AIAgent::Stacks>>> out;
    train::PubevalPicker a;
    train::PubevalPicker b;
    // A pair is two games, since a duel of 2 pairs must account for 4 games in the smoke test
    // below. samplePositions(3) therefore gathers the positions of 6 games.
    train::runDuel(a, b, pairs, 7, [&](const train::MoneyGame& game, const AIAgent::Dice&, int) {
        const BoardPosition& p = game.rules();
        // The callback sees the live game by reference, and that game goes on after the call, so
        // the stacks are copied into the list here.
        out.push_back({p.board, {p.bar, p.removed}});
    });
    return out;
}

// Spreads the sparse list over the full vector of 294 inputs, so that two encodings compare by
// value whatever order their entries were written in. Inputs without an entry stay 0, and slots
// from count onwards are not read. The index of an entry must be below 294.
std::vector<float> dense(const train::SparseFeatures& sparse) {
    std::vector<float> out(294, 0.0f);
    for (int e = 0; e < sparse.count; ++e) {
        const auto& entry = sparse.entries[static_cast<std::size_t>(e)];
        out[entry.index] = entry.value;
    }
    return out;
}

// The comparison is exact, with no tolerance: for both sides, the sparse encoder has to give the
// very floats that extractFeatures gives. The export test below relies on this when it feeds one
// encoding to FANN and the other to the trained network.
TEST(TrainerEncoding, SparseInputsEqualTheDenseEncodingOnRealPositions) {
    AIAgent agent;
    bool sawBar = false;
    bool sawOff = false;
    for (const auto& [board, rest] : samplePositions(3)) {
        agent.loadPosition(board, rest.first, rest.second);
        // rest.first is the bar and rest.second the removed checkers, as samplePositions packed
        // them.
        sawBar = sawBar || !rest.first[0].empty() || !rest.first[1].empty();
        sawOff = sawOff || !rest.second[0].empty() || !rest.second[1].empty();
        for (int side : {0, 1}) {
            ASSERT_EQ(agent.extractFeatures(side), dense(train::encodeSparse(agent, side)));
        }
    }
    // If the sample had no checker on the bar or none removed, the loop could pass without
    // exercising those inputs, so the sample itself is checked too.
    EXPECT_TRUE(sawBar);
    EXPECT_TRUE(sawOff);
}

// Builds the mirrored position by hand on a second agent and checks that mirrored() gets to the
// same inputs from the sparse list alone.
TEST(TrainerEncoding, MirroredInputsAreThoseOfTheMirroredPosition) {
    AIAgent agent;
    AIAgent mirror;
    for (const auto& [board, rest] : samplePositions(2)) {
        AIAgent::Stacks flipped(24);
        for (std::size_t p = 0; p < 24; ++p) {
            // Point p becomes 23 - p and owner o becomes 1 - o: a checker of owner 0 on index 5
            // ends on index 18 with owner 1.
            for (int owner : board[p]) flipped[23 - p].push_back(1 - owner);
        }
        // The bar and removed stacks are indexed by owner, so the two slots trade places and the
        // owner numbers inside them flip as well. One without the other would leave checkers in
        // the wrong side's stack.
        const auto swap = [](const AIAgent::Stacks& stacks) {
            AIAgent::Stacks out{stacks[1], stacks[0]};
            for (auto& stack : out) {
                for (int& owner : stack) owner = 1 - owner;
            }
            return out;
        };
        agent.loadPosition(board, rest.first, rest.second);
        mirror.loadPosition(flipped, swap(rest.first), swap(rest.second));
        for (int side : {0, 1}) {
            // The side changes along with the owners, hence 1 - side on the mirrored board. Both
            // lists go through dense because they may hold the same inputs in a different order.
            ASSERT_EQ(dense(train::mirrored(train::encodeSparse(agent, side))),
                      dense(train::encodeSparse(mirror, 1 - side)));
        }
    }
    // The same outcomes seen from the other side must be worth the opposite amount, so mirroring
    // them may change the sign of the equity but not its size.
    const train::Outcomes p{0.6f, 0.2f, 0.05f, 0.1f, 0.01f};
    EXPECT_FLOAT_EQ(train::moneyEquity(train::mirroredOutcomes(p)), -train::moneyEquity(p));
}

// Checks the export from the outside: the FANN library loads the file, and its single output is
// compared with the equity worked out from the network's own outcomes.
TEST(TrainerExport, FannFileLoadsAndOutputsTheNormalisedEquity) {
    testing_support::TempWritableDir dir;
    const train::TdNetwork net(24, 5);
    const std::string path = dir.path() + "exported.net";
    ASSERT_TRUE(net.exportFann(path));
    std::ifstream in(path);
    std::string firstLine;
    std::getline(in, firstLine);
    // FANN's loader compares this version line before it reads anything else, so it has to match
    // to the letter.
    EXPECT_EQ(firstLine, "FANN_FLO_2.1");

    FANN::neural_net fann;
    ASSERT_TRUE(fann.create_from_file(path));
    EXPECT_EQ(fann.get_num_input(), 294u);
    EXPECT_EQ(fann.get_num_output(), 1u);
    AIAgent agent;
    for (const auto& [board, rest] : samplePositions(1)) {
        agent.loadPosition(board, rest.first, rest.second);
        // Not const, because FANN's run takes a pointer to mutable inputs.
        std::vector<float> inputs = agent.extractFeatures(1);
        const float expected = train::normalisedEquity(net.evaluate(train::encodeSparse(agent, 1)));
        // run returns a pointer to FANN's own output array, so the value is read before the next
        // run overwrites it. The tolerance leaves room for two implementations that round their
        // sums differently.
        ASSERT_NEAR(fann.run(inputs.data())[0], expected, 1e-5f);
    }
}

// The FANN file a trainer's network exports to, as text.
std::string exportedText(const train::SelfPlayTrainer& trainer, const std::string& path) {
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns a string.
    EXPECT_TRUE(trainer.network().exportFann(path));
    return engine::FileUtils::readWholeFile(path);
}

// Six games in a row must give the same network as three games, a checkpoint and three more. For
// that the checkpoint has to carry whatever the later games depend on, not just the weights.
TEST(TrainerSmoke, TrainsResumesReproduciblyAndItsNetworkPlays) {
    testing_support::TempWritableDir dir;
    train::TrainerSettings settings;
    settings.hidden = 8;
    settings.seed = 3;
    settings.mirror = true;

    train::SelfPlayTrainer straight(settings);
    for (int g = 0; g < 6; ++g) straight.playGame();

    train::SelfPlayTrainer first(settings);
    for (int g = 0; g < 3; ++g) first.playGame();
    const std::string checkpoint = dir.path() + "checkpoint.bin";
    ASSERT_TRUE(first.saveCheckpoint(checkpoint));
    // Built from default settings on purpose: hidden, seed and mirror have to come out of the file
    // for the two networks to match.
    train::SelfPlayTrainer resumed(train::TrainerSettings{});
    ASSERT_TRUE(resumed.loadCheckpoint(checkpoint));
    EXPECT_EQ(resumed.gamesPlayed(), 3);
    for (int g = 0; g < 3; ++g) resumed.playGame();

    const std::string a = dir.path() + "a.net";
    EXPECT_EQ(exportedText(straight, a), exportedText(resumed, dir.path() + "b.net"));

    // Loads the file exported for the comparison above, so the same network is also tried in
    // actual play.
    NetworkEvaluator network;
    ASSERT_TRUE(network.load(a));
    AIAgent agent;
    agent.useEvaluator(network);
    train::LevelPicker tested(agent, 2);
    train::PubevalPicker benchmark;
    const train::DuelResult result = train::runDuel(tested, benchmark, 2, 1);
    EXPECT_EQ(result.unfinished, 0);
    int games = 0;
    // Wins and losses are counted in three kinds each. Two pairs are 4 games, and with none
    // unfinished the six counts have to add up to 4.
    for (int k = 0; k < 3; ++k) games += result.wins[k] + result.losses[k];
    EXPECT_EQ(games, 4);
}

// Two trainers with equal settings play the same round and must export the same text, so nothing
// in a round may depend on timing.
TEST(TrainerSmoke, ParallelRoundsAreReproducibleAndLearn) {
    testing_support::TempWritableDir dir;
    train::TrainerSettings settings;
    settings.hidden = 8;
    settings.seed = 5;
    train::SelfPlayTrainer a(settings);
    train::SelfPlayTrainer b(settings);
    // Taken before the round as the reference for the last check: two equal networks show little
    // if neither of them has moved.
    const std::string untrained = exportedText(a, dir.path() + "untrained.net");
    EXPECT_GT(a.playRound(3, 2), 0);
    b.playRound(3, 2);
    // playRound(3, 2) counts as 3 * 2 = 6 games.
    EXPECT_EQ(a.gamesPlayed(), 6);
    const std::string trained = exportedText(a, dir.path() + "a.net");
    EXPECT_EQ(trained, exportedText(b, dir.path() + "b.net"));
    EXPECT_NE(trained, untrained);
}

// Lists the weights in FANN's connection order, so index i is the same connection in files of one
// layout. A file that FANN cannot load gives an empty list.
std::vector<float> weightsOf(const std::string& path) {
    struct fann* ann = fann_create_from_file(path.c_str());
    std::vector<float> weights;
    if (ann != nullptr) {
        // FANN fills the caller's array without sizing it, so the number of connections is asked
        // for first.
        std::vector<struct fann_connection> connections(fann_get_total_connections(ann));
        fann_get_connection_array(ann, connections.data());
        for (const auto& c : connections) weights.push_back(c.weight);
        // The network is a C allocation without a destructor; the weights have been copied out by
        // now.
        fann_destroy(ann);
    }
    return weights;
}

TEST(TrainerAverage, AveragesEveryWeightOfNetworksOfOneLayout) {
    testing_support::TempWritableDir dir;
    const std::string a = dir.path() + "a.net";
    const std::string b = dir.path() + "b.net";
    const std::string small = dir.path() + "small.net";
    const std::string mean = dir.path() + "mean.net";
    // The first argument is 6 for a and b but 4 for small, which gives small a different layout.
    ASSERT_TRUE(train::TdNetwork(6, 1).exportFann(a));
    ASSERT_TRUE(train::TdNetwork(6, 2).exportFann(b));
    ASSERT_TRUE(train::TdNetwork(4, 3).exportFann(small));
    ASSERT_EQ(train::averageFannFiles({a, b}, mean), "");
    const std::vector<float> wa = weightsOf(a);
    const std::vector<float> wb = weightsOf(b);
    const std::vector<float> wm = weightsOf(mean);
    ASSERT_EQ(wm.size(), wa.size());
    for (std::size_t i = 0; i < wm.size(); ++i) {
        // The mean is taken weight by weight: 0.2 in a and 0.4 in b must give 0.3. The tolerance
        // covers weights that were written as text and read back.
        ASSERT_NEAR(wm[i], (wa[i] + wb[i]) / 2.0f, 1e-6f);
    }
    // Networks of different layouts, a file that does not exist and an empty list must each give
    // another result than the successful call above.
    EXPECT_NE(train::averageFannFiles({a, small}, mean), "");
    EXPECT_NE(train::averageFannFiles({a, dir.path() + "missing.net"}, mean), "");
    EXPECT_NE(train::averageFannFiles({}, mean), "");
}

// Labels of a few games: with candidates, runs of a turn's positions for
// the turn loss.
std::vector<train::LabelledPosition> fitData(int candidates) {
    train::LabelSettings labelling;
    labelling.seed = 4;
    labelling.gamesPerBatch = 3;
    labelling.candidates = candidates;
    // fitData(3) asks for one random candidate, fitData(0) for none.
    labelling.randomCandidates = candidates > 0 ? 1 : 0;
    // The labels come from a network other than the TdNetwork(8, 6) the fits start from, which
    // leaves the fits something to learn.
    return train::labelBatch(train::TdNetwork(8, 9), labelling, 0);
}

// The tests compare this saved form byte by byte, so two networks count as equal only if their
// weights agree to the last bit.
std::string weightBytes(const train::TdNetwork& net) {
    std::ostringstream out;
    EXPECT_TRUE(net.save(out));
    return out.str();
}

// With turns set, the data has to come from fitData with candidates, because the turn loss works
// on runs of a turn's positions. Without it the loss and rank settings keep their defaults.
train::FitSettings batchedFit(bool turns) {
    train::FitSettings settings;
    settings.epochs = 3;
    settings.alpha = 0.05f;
    settings.alphaFinal = 0.02f;
    settings.seed = 7;
    settings.batch = 6;
    if (turns) {
        settings.loss = train::TdNetwork::Loss::CrossEntropy;
        settings.rankWeight = 4.0f;
        settings.rankTemperature = 0.05f;
    }
    return settings;
}

// Fits the same data from the same start with 1, 3 and 4 threads. Float sums depend on the order
// of adding, so equal bytes require that the thread count does not influence how the steps are
// combined.
TEST(SupervisedMinibatches, WeightsDoNotDependOnTheThreadsAndTheFitLearns) {
    const train::TdNetwork start(8, 6);
    for (const bool turns : {false, true}) {
        SCOPED_TRACE(turns ? "turn loss" : "positions");
        const std::vector<train::LabelledPosition> data = fitData(turns ? 3 : 0);
        const train::FitSettings settings = batchedFit(turns);
        std::string oneThread;
        // 1 has to come first, because its weights are the reference for the other counts.
        for (const int threads : {1, 3, 4}) {
            train::SupervisedTrainer trainer(start, settings);
            trainer.setThreads(threads);
            for (int e = 0; e < settings.epochs; ++e) trainer.runEpoch(data);
            const std::string weights = weightBytes(trainer.network());
            if (threads == 1) {
                oneThread = weights;
                // The batched fit learns, and is not the sequential one.
                const double before = train::errorOn(start, data).outcomeMse;
                // The error has to drop by more than 30 percent, for example from 0.10 to below
                // 0.07.
                EXPECT_LT(train::errorOn(trainer.network(), data).outcomeMse, 0.7 * before);
                train::FitSettings sequential = settings;
                // Nothing but the batch differs from the fit above, so different weights show that
                // the batch setting takes effect.
                sequential.batch = 1;
                train::SupervisedTrainer plain(start, sequential);
                for (int e = 0; e < settings.epochs; ++e) plain.runEpoch(data);
                EXPECT_NE(weightBytes(plain.network()), weights);
            } else {
                EXPECT_EQ(weights, oneThread) << threads << " threads";
            }
        }
    }
}

// Recomputes a minibatch one position at a time, then compares both the error runEpoch returned
// and the outputs of the trained network.
TEST(SupervisedMinibatches, AMinibatchAddsTheStepsOfItsPositionsAtItsStartingWeights) {
    const std::vector<train::LabelledPosition> data = fitData(0);
    const train::TdNetwork start(8, 6);
    train::FitSettings settings;
    settings.epochs = 1;
    settings.alpha = 0.05f;
    settings.batch = static_cast<int>(data.size());
    train::SupervisedTrainer trainer(start, settings);
    trainer.setThreads(4);
    const double mse = trainer.runEpoch(data);

    // The minibatch is the whole set: every step, of each position and of
    // its mirror, and every error counted is the start's.
    train::TdNetwork summed = start;
    // The copy gives summed the right shape; clearing it makes it collect the sum of the steps
    // alone, without the starting weights.
    summed.zeroWeights();
    double squares = 0.0;
    for (const train::LabelledPosition& p : data) {
        const train::SparseFeatures x = train::encodeKey(p.key);
        for (const auto& [input, label] :
             {std::pair{x, p.outcomes},
              std::pair{train::mirrored(x), train::mirroredOutcomes(p.outcomes)}}) {
            const train::Outcomes y = start.evaluate(input);
            for (std::size_t k = 0; k < y.size(); ++k) {
                const double d = y[k] - label[k];
                squares += d * d;
            }
            // The step goes into summed while start stays const. Learning in place would let each
            // position see the changes made by those before it.
            start.learnInto(input, label, settings.alpha, summed);
        }
    }
    // The mean runs over positions, mirrors and outcomes: 10 positions would divide by 20 *
    // kOutcomeCount.
    EXPECT_NEAR(mse, squares / static_cast<double>(data.size() * 2 * train::kOutcomeCount), 1e-9);
    train::TdNetwork expected = start;
    expected.addWeights(summed);
    float moved = 0.0f;
    for (const train::LabelledPosition& p : data) {
        const train::SparseFeatures x = train::encodeKey(p.key);
        const train::Outcomes want = expected.evaluate(x);
        const train::Outcomes got = trainer.network().evaluate(x);
        for (std::size_t k = 0; k < want.size(); ++k) {
            // Compares outputs within a tolerance and not bytes, as the same steps added in
            // another order may round differently.
            ASSERT_NEAR(got[k], want[k], 1e-5f);
            moved = std::max(moved, std::abs(want[k] - start.evaluate(x)[k]));
        }
    }
    // Some output must have moved by more than 100 times the tolerance above; otherwise a fit that
    // changed nothing could pass.
    EXPECT_GT(moved, 1e-3f);
}

TEST(SupervisedMinibatches, CheckpointKeepsTheBatchAndResumesLikeAStraightRun) {
    testing_support::TempWritableDir dir;
    const std::vector<train::LabelledPosition> data = fitData(3);
    const train::TdNetwork start(8, 6);
    const train::FitSettings settings = batchedFit(true);
    train::SupervisedTrainer straight(start, settings);
    straight.setThreads(2);
    for (int e = 0; e < settings.epochs; ++e) straight.runEpoch(data);

    const std::string path = dir.path() + "fit.bin";
    train::SupervisedTrainer first(start, settings);
    first.runEpoch(data);
    ASSERT_TRUE(first.saveCheckpoint(path));
    // A different shape and default settings, so the network, the batch and the number of epochs
    // have to be taken from the file.
    train::SupervisedTrainer resumed(train::TdNetwork(3, 1), train::FitSettings{});
    ASSERT_TRUE(resumed.loadCheckpoint(path));
    EXPECT_EQ(resumed.settings().batch, settings.batch);
    // The straight run used 2 threads, so equal bytes at the end also rely on the thread count not
    // affecting the weights.
    resumed.setThreads(3);
    while (resumed.epochsDone() < resumed.settings().epochs) resumed.runEpoch(data);
    EXPECT_EQ(weightBytes(resumed.network()), weightBytes(straight.network()));

    // A sequential fit's header is the one older checkpoints have, and it
    // loads as batch 1; a damaged batch is refused.
    train::FitSettings sequential;
    sequential.epochs = 4;
    train::SupervisedTrainer plain(start, sequential);
    ASSERT_TRUE(plain.saveCheckpoint(path));
    const std::string whole = engine::FileUtils::readWholeFile(path);
    // The header is a single text line. The part from lineEnd on keeps its newline, so a suffix
    // added below lands at the end of the header line.
    const std::size_t lineEnd = whole.find('\n');
    EXPECT_EQ(whole.substr(0, lineEnd), "BGFIT2 4 0.01 0.001 1 1 0 0");
    // resumed held batch 6 until now, so the 1 read next shows that a header without a batch
    // resets it.
    ASSERT_TRUE(resumed.loadCheckpoint(path));
    EXPECT_EQ(resumed.settings().batch, 1);
    // Only the first suffix is accepted. Batch 1 is refused when spelled out, since a sequential
    // header leaves it out; the others are too large, not a number, cut short or an unknown word.
    for (const char* named :
         {" batch 32", " batch 1", " batch 4097", " batch x", " batch", " size 8"}) {
        const std::string header = whole.substr(0, lineEnd) + named;
        ASSERT_TRUE(engine::FileUtils::writeFileAtomically(path, header + whole.substr(lineEnd)));
        train::SupervisedTrainer reader(start, sequential);
        const bool good = std::string(named) == " batch 32";
        EXPECT_EQ(reader.loadCheckpoint(path), good) << named;
        // A refused load must leave the reader at the batch of 1 it was built with.
        EXPECT_EQ(reader.settings().batch, good ? 32 : 1) << named;
    }
}

TEST(TrainerCheckpoint, DamagedCheckpointIsRefused) {
    testing_support::TempWritableDir dir;
    train::TrainerSettings settings;
    settings.hidden = 4;
    train::SelfPlayTrainer trainer(settings);
    const std::string path = dir.path() + "checkpoint.bin";
    ASSERT_TRUE(trainer.saveCheckpoint(path));
    const std::string whole = engine::FileUtils::readWholeFile(path);
    // An empty file, the first half of a good one, and a header line with no data behind it.
    for (const std::string& damaged :
         {std::string{}, whole.substr(0, whole.size() / 2), std::string("BGTRAIN1 999999999 x")}) {
        ASSERT_TRUE(engine::FileUtils::writeFileAtomically(path, damaged));
        // Has the settings the file was saved with, so it is the damage and not a difference in
        // settings that gets refused.
        train::SelfPlayTrainer other(settings);
        EXPECT_FALSE(other.loadCheckpoint(path));
    }
}

}  // namespace
