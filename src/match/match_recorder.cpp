/*
 * Keeps the running record of a match: games, each with a starting score and a list of actions, in
 * the numbering of the side that acted. A match is begun or resumed first; plays and cube answers
 * are then appended to the open game, which is started on demand from the score reached so far.
 * Changes gather in memory under one flag until save writes them, and finishing names the winner
 * and files the record once.
 */
#include "match/match_recorder.h"

#include <algorithm>

#include "model/convert.h"
#include "model/match_record_documents.h"
#include "table/board_geometry.h"

namespace mr = model::match_record;

namespace {

// A place of the table's (a point, the player's hit or collect track) as the
// player counts it.
int player_point(unsigned place) {
    if (place == table::geometry::kUserHitTrack) return mr::kBar;
    if (place == table::geometry::kUserCollectTrack) return mr::kOff;
    // Stacks count from 0 and the player's points from 1, so stack 0 is point 1.
    return static_cast<int>(place) + 1;
}

// A place of the rules engine as the computer counts it.
int computer_point(int place) {
    if (place == table::geometry::kBarPlace) return mr::kBar;
    if (place == table::geometry::kRemovedPlace) return mr::kOff;
    // The computer counts from the opposite end: place 0 becomes the highest point and the last
    // place becomes 1.
    return table::geometry::kPointCount - place;
}

// The score the record's games lead to, or nothing without a game.
std::optional<std::array<int, 2>> score_reached(const mr::record& match) {
    if (match.games.empty()) return std::nullopt;
    const mr::game& last = match.games.back();
    std::array<int, 2> score = last.score;
    // A game stores the score it started from. Begun at 2-1 and won by the player for 2 points, it
    // leads to 4-1; an unfinished game leads to its starting score.
    if (last.finished()) score[static_cast<std::size_t>(last.winner)] += last.points;
    return score;
}

mr::record fresh_record(const MatchRecorder::setup& match) {
    mr::record record;
    record.length = match.length;
    record.crawford_rule = match.crawford_rule;
    record.level = match.level;
    record.room = match.room;
    record.names = match.names;
    record.doubling = match.doubling;
    return record;
}

}  // namespace

void MatchRecorder::begin_match(const setup& players) {
    match = fresh_record(players);
    changed = true;
    filed = false;
}

void MatchRecorder::resume_match(const setup& players, std::array<int, 2> score) {
    std::optional<mr::record> kept = mr::read_open_record();
    // The stored record is continued only if it has the same length, no winner yet and a score
    // equal to the match's own. Otherwise a new one is started from the present score and marked
    // partial, as the earlier games are not in it.
    if (kept && kept->length == players.length && kept->winner == mr::kNobody &&
        score_reached(*kept) == score) {
        match = std::move(*kept);
        changed = false;
        return;
    }
    match = fresh_record(players);
    match.partial = true;
    begin_game(score);
}

void MatchRecorder::begin_game(std::array<int, 2> score) {
    // An unfinished game is replaced, not kept. This comes before the Crawford search below, so a
    // dropped game does not count as the earlier one.
    if (!match.games.empty() && !match.games.back().finished()) match.games.pop_back();
    mr::game game;
    game.score = score;
    // The first game a side starts one point from the finish; the games
    // after it are post-Crawford.
    const auto atMatchPoint = [this](const std::array<int, 2>& s) {
        return s[0] == match.length - 1 || s[1] == match.length - 1;
    };
    const bool earlier = std::any_of(match.games.begin(), match.games.end(),
                                     [&](const mr::game& g) { return atMatchPoint(g.score); });
    // In a match to 7, the first game begun at 6-4 is the Crawford game; a later one begun at 6-5
    // is not, because the earlier game already stood at match point.
    game.crawford = match.crawford_rule && atMatchPoint(score) && !earlier;
    match.games.push_back(std::move(game));
    changed = true;
}

// The reference points into match.games, so it must not be held across a call that adds or removes
// a game.
mr::game& MatchRecorder::open_game() {
    if (match.games.empty() || match.games.back().finished()) {
        begin_game(score_reached(match).value_or(std::array<int, 2>{0, 0}));
    }
    return match.games.back();
}

void MatchRecorder::append(mr::action done) {
    open_game().actions.push_back(std::move(done));
    changed = true;
}

void MatchRecorder::player_played(const std::vector<int>& dice,
                                  const std::vector<table::user_move>& logged) {
    if (dice.size() != 2) return;
    mr::action done;
    done.side = mr::kPlayer;
    done.dice = {dice[0], dice[1]};
    // A hit is logged as its own entry next to the step that hit.
    std::vector<unsigned> hitPoints;
    // Joins hit entries to the steps that landed there. A hit on stack 7 logged before a step from
    // 12 to 7 marks that step and is then erased, so one hit marks one step only.
    for (const table::user_move& entry : logged) {
        if (entry.is_hit_record()) {
            hitPoints.push_back(entry.from);
            continue;
        }
        mr::step s{player_point(entry.from), player_point(entry.to), false};
        const auto hit = std::find(hitPoints.begin(), hitPoints.end(), entry.to);
        if (hit != hitPoints.end()) {
            s.hit = true;
            hitPoints.erase(hit);
        }
        done.play.push_back(s);
    }
    // A hit logged after its step.
    for (const unsigned point : hitPoints) {
        // Searches from the latest step back and passes over steps already marked, so two hits on
        // one point go to two different steps.
        for (auto s = done.play.rbegin(); s != done.play.rend(); ++s) {
            if (!s->hit && s->to == player_point(point)) {
                s->hit = true;
                break;
            }
        }
    }
    append(std::move(done));
}

void MatchRecorder::computer_played(const std::vector<int>& dice,
                                    const std::vector<MatchState::rival_step>& steps) {
    if (dice.size() != 2) return;
    std::vector<mr::step> play;
    for (const MatchState::rival_step& step : steps) {
        play.push_back({computer_point(step[0]), computer_point(step[1]), step[3] == 1});
    }
    append(mr::rolled(mr::kComputer, {dice[0], dice[1]}, std::move(play)));
}

void MatchRecorder::double_answered(int doubler, int offered, bool taken) {
    append(mr::cube_action(mr::action_kind::double_offer, doubler, offered));
    // The answer belongs to the other side; 1 - doubler relies on the sides being numbered 0 and
    // 1.
    append(mr::cube_action(taken ? mr::action_kind::take : mr::action_kind::drop, 1 - doubler));
}

void MatchRecorder::game_over(int playerPoints, int computerPoints) {
    mr::game& game = open_game();
    // Equal points go to the player.
    game.winner = playerPoints >= computerPoints ? mr::kPlayer : mr::kComputer;
    game.points = std::max(playerPoints, computerPoints);
    changed = true;
}

bool MatchRecorder::finish_match(bool forfeited) {
    // A repeated call files nothing and returns false, until begin_match clears the flag.
    if (filed) return false;
    // A game begun and never played is no part of the match.
    if (!match.games.empty() && !match.games.back().finished() &&
        match.games.back().actions.empty()) {
        match.games.pop_back();
    }
    const std::optional<std::array<int, 2>> score = score_reached(match);
    match.forfeited = forfeited;
    const bool playerReached = score && (*score)[0] >= match.length;
    // The player wins only by reaching the match length without a forfeit; any other ending, a
    // record without games included, goes to the computer.
    match.winner = !forfeited && playerReached ? mr::kPlayer : mr::kComputer;
    match.finished_at = convert::current_time();
    mr::file_finished_record(match);
    // Clearing the flag keeps a later save from writing the finished match as an open record.
    changed = false;
    filed = true;
    return true;
}

void MatchRecorder::save() {
    if (!changed) return;
    mr::save_open_record(match);
    changed = false;
}
