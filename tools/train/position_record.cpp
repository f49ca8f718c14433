/*
 * Turns packed position keys into network inputs or a playable board, tests pairs of keys for
 * sharing a turn, and stores labelled keys in binary files. The functions share one cell layout:
 * 24 signed points, then bar counts for sides 0 and 1, borne-off counts for both, and the side on
 * roll. Reading checks each key for possible checker counts before handing it over, which the
 * conversions to a board and to inputs rely on. The input numbering repeats that of encodeSparse,
 * so the two must change together.
 */
#include "position_record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "rules/board_position.h"
#include "table/board_geometry.h"
#include "table/owner_id.h"

namespace train {

namespace {

// Exactly eight characters with no terminating zero, so it is written and compared by size and not
// as a C string.
constexpr char kTag[8] = {'B', 'G', 'L', 'A', 'B', 'E', 'L', '1'};
constexpr std::size_t kCells = sizeof(NetworkInputKey::cells);
constexpr std::size_t kRecordBytes = kCells + kOutcomeCount * sizeof(float);
constexpr int kUnitsPerPoint = 6;
// Each side has 146 inputs: 144 for points, then bar and borne-off. Side 1 starts at 146, and the
// two on-roll inputs follow at 292.
constexpr int kSideBlock = 24 * kUnitsPerPoint + 2;

// Fifteen checkers a side, none on a point of the other, a side on roll.
bool possible(const NetworkInputKey& key) {
    int user = key.cells[24] + key.cells[26];
    int rival = key.cells[25] + key.cells[27];
    for (std::size_t point = 0; point < 24; ++point) {
        const int cell = key.cells[point];
        (cell < 0 ? user : rival) += cell < 0 ? -cell : cell;
    }
    const bool countsValid =
        key.cells[24] >= 0 && key.cells[25] >= 0 && key.cells[26] >= 0 && key.cells[27] >= 0;
    // The sign check matters because a negative count could cancel a surplus: 16 checkers on the
    // points and -1 on the bar would also add up to 15.
    return countsValid && user == 15 && rival == 15 && (key.cells[28] == 0 || key.cells[28] == 1);
}

// The side's checkers on a point: the cells count the rival's as positive
// and the user's as negative.
int checkersOn(const NetworkInputKey& key, int side, int point) {
    const int cell = key.cells[static_cast<std::size_t>(point)];
    return std::max(0, side == OWNER_RIVAL ? cell : -cell);
}

// The side's pips (the bar counting one beyond the farthest point) and
// whether all of its checkers are home or off.
struct MoverRace {
    int pips = 0;
    bool home = true;
};

MoverRace moverRace(const NetworkInputKey& key, int side) {
    namespace geometry = table::geometry;
    MoverRace race;
    const int onBar = key.cells[static_cast<std::size_t>(24 + side)];
    // A bar checker costs 25 pips, and having one there rules out home even when the other
    // checkers are inside.
    race.pips = (geometry::kPointCount + 1) * onBar;
    race.home = onBar == 0;
    for (int point = 0; point < geometry::kPointCount; ++point) {
        const int count = checkersOn(key, side, point);
        if (count > 0) {
            race.pips += count * geometry::bear_off_distance(side, point);
            race.home = race.home && geometry::in_home(side, point);
        }
    }
    return race;
}

}  // namespace

SparseFeatures encodeKey(const NetworkInputKey& key) {
    SparseFeatures out;
    for (int side = 0; side < 2; ++side) {
        const int base = side * kSideBlock;
        for (int point = 0; point < 24; ++point) {
            const int n = checkersOn(key, side, point);
            if (n == 0) {
                continue;
            }
            const int first = base + point * kUnitsPerPoint;
            for (int unit = 0; unit < 5 && unit < n; ++unit) {
                out.push(first + unit, 1.0f);
            }
            // Five unit inputs cover the first five checkers and the sixth carries the surplus, so
            // seven checkers give five ones and a 2.
            if (n > 5) {
                out.push(first + 5, static_cast<float>(n - 5));
            }
        }
        const int onBar = key.cells[static_cast<std::size_t>(24 + side)];
        if (onBar > 0) {
            out.push(base + 144, static_cast<float>(onBar) * 0.5f);
        }
        const int off = key.cells[static_cast<std::size_t>(26 + side)];
        if (off > 0) {
            out.push(base + 145, static_cast<float>(off) / 15.0f);
        }
    }
    out.push(key.cells[28] == 0 ? 292 : 293, 1.0f);
    return out;
}

// Needs bar and borne-off counts of zero or more, since a negative one would become a huge stack
// size in the cast. An empty point gives an empty stack, whatever owner value is passed along.
void loadKey(BoardPosition& agent, const NetworkInputKey& key) {
    BoardPosition::Stacks board(24);
    for (std::size_t point = 0; point < 24; ++point) {
        const int cell = key.cells[point];
        board[point].assign(static_cast<std::size_t>(cell < 0 ? -cell : cell), cell > 0 ? 1 : 0);
    }
    BoardPosition::Stacks bar(2);
    BoardPosition::Stacks removed(2);
    for (std::size_t side = 0; side < 2; ++side) {
        bar[side].assign(static_cast<std::size_t>(key.cells[24 + side]), static_cast<int>(side));
        removed[side].assign(static_cast<std::size_t>(key.cells[26 + side]),
                             static_cast<int>(side));
    }
    agent.loadPosition(board, bar, removed);
}

bool keyHasContact(const NetworkInputKey& key) {
    // The user runs 23 -> 0 and the rival 0 -> 23: contact while the user's
    // rearmost checker is beyond the rival's rearmost, a bar counting as
    // farthest back.
    int userRear = key.cells[24] > 0 ? 24 : -1;
    // The starting values are the far-forward ends, so the first checker found replaces them. With
    // rears at 10 for the user and 12 for the rival, 10 >= 12 fails and the position is a race.
    int rivalRear = key.cells[25] > 0 ? -1 : 24;
    for (int point = 0; point < 24; ++point) {
        const int cell = key.cells[static_cast<std::size_t>(point)];
        if (cell < 0) {
            userRear = std::max(userRear, point);
        } else if (cell > 0) {
            rivalRear = std::min(rivalRear, point);
        }
    }
    return userRear >= rivalRear;
}

bool mayShareTurn(const NetworkInputKey& a, const NetworkInputKey& b) {
    const int onRoll = a.cells[28];
    if (b.cells[28] != onRoll || !is_side(onRoll)) {
        return false;
    }
    // The side on roll is the one that has just been moved against, so the move being compared
    // belongs to the other side.
    const int mover = 1 - onRoll;
    int blotsA = 0;
    int blotsB = 0;
    int blotsOnlyA = 0;
    int blotsOnlyB = 0;
    for (int point = 0; point < 24; ++point) {
        const int countA = checkersOn(a, onRoll, point);
        const int countB = checkersOn(b, onRoll, point);
        // One move can hit only single checkers, so a point with two or more in either position
        // must hold the same number in both.
        if ((countA >= 2 || countB >= 2) && countA != countB) {
            return false;
        }
        blotsA += countA == 1 ? 1 : 0;
        blotsB += countB == 1 ? 1 : 0;
        blotsOnlyA += countA == 1 && countB == 0 ? 1 : 0;
        blotsOnlyB += countB == 1 && countA == 0 ? 1 : 0;
    }
    const auto side = static_cast<std::size_t>(onRoll);
    const int barA = a.cells[24 + side];
    const int barB = b.cells[24 + side];
    // A blot standing in one position only was hit in the other, so it is
    // on that one's bar.
    if (a.cells[26 + side] != b.cells[26 + side] || barA + blotsA != barB + blotsB ||
        blotsOnlyB > barA || blotsOnlyA > barB) {
        return false;
    }
    const auto moverSide = static_cast<std::size_t>(mover);
    if (a.cells[24 + moverSide] != b.cells[24 + moverSide]) {
        return false;
    }
    // Every legal move plays the same dice, so the same pips, but for a
    // checker borne off with a die larger than its distance. A move that
    // leaves a checker outside home bore none off, so it moved the most.
    const MoverRace raceA = moverRace(a, mover);
    const MoverRace raceB = moverRace(b, mover);
    if (raceA.home != raceB.home) {
        // Only the position with everyone home can have wasted pips, so it may have more left but
        // not fewer: 10 home against 9 outside can share a turn, 8 against 9 cannot.
        return raceA.home ? raceA.pips >= raceB.pips : raceB.pips >= raceA.pips;
    }
    // With both home, either move may have wasted pips, so their counts are not compared.
    return raceA.home || raceA.pips == raceB.pips;
}

bool writePositions(const std::string& path, const std::vector<LabelledPosition>& positions) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(kTag, sizeof kTag);
        char record[kRecordBytes];
        for (const LabelledPosition& p : positions) {
            // Packing the fields into a byte buffer keeps struct padding out of the file and the
            // record size fixed.
            std::memcpy(record, p.key.cells.data(), kCells);
            std::memcpy(record + kCells, p.outcomes.data(), kOutcomeCount * sizeof(float));
            out.write(record, sizeof record);
        }
        // Flushing first brings errors from buffered data into the stream state, so the test below
        // covers the whole file. The block then closes the stream before the rename.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool readPositions(const std::string& path, std::vector<LabelledPosition>& out) {
    std::ifstream in(path, std::ios::binary);
    char tag[sizeof kTag] = {};
    if (!in.read(tag, sizeof tag) || std::memcmp(tag, kTag, sizeof kTag) != 0) {
        return false;
    }
    std::vector<LabelledPosition> read;
    char record[kRecordBytes];
    // Reads whole records only; a shorter tail fails the read but leaves its byte count for the
    // check after the loop.
    while (in.read(record, sizeof record)) {
        LabelledPosition p;
        std::memcpy(p.key.cells.data(), record, kCells);
        std::memcpy(p.outcomes.data(), record + kCells, kOutcomeCount * sizeof(float));
        if (!possible(p.key)) {
            return false;
        }
        read.push_back(p);
    }
    // A clean end leaves a count of zero. A file with ten bytes after its last full record ends
    // with gcount 10 and is refused; a tag alone is a valid empty set.
    if (in.gcount() != 0) {
        return false;
    }
    out.insert(out.end(), read.begin(), read.end());
    return true;
}

}  // namespace train
