/*
 * Draws the share of matches won as a sector that grows over a full disc, then adds a legend with
 * the two counts. init fixes the counts and the final angle, draws the disc and starts
 * animateWinCircle, which schedules itself one step at a time until the last step calls addTexts.
 * The steps share one schedule key, which lets animate cancel a growth under way before starting
 * another. The disc, the sector and the legend are stacked at heights 0, 1 and 2.
 */
#include "economy/statistics/stat_box.h"

#include <algorithm>
#include <string>

#include "economy/statistics/draw_stuff.h"
#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/label.h"
#include "services/localization.h"
#include "widgets/color.h"
#include "widgets/fit.h"
#include "widgets/label_factory.h"

namespace {

constexpr const char* kGrowthKey = "winCircle";
constexpr const char* kLegendName = "legend";
constexpr int kRestartSteps = 30;
constexpr engine::Color4B kEmptyChart{255, 255, 255, 40};

engine::Color4F colour_of(const engine::Color4B& colour) {
    return engine::Color4F(colour);
}

}  // namespace

StatBox* StatBox::create(int wins, int games) {
    auto* box = new (std::nothrow) StatBox();
    return engine::handOver(box, box && box->init(wins, games));
}

bool StatBox::init(int wonMatches, int playedMatches) {
    if (!engine::Node::init()) return false;
    wins = wonMatches;
    games = playedMatches;
    // A damaged record may claim more wins than matches, or negative counts:
    // the sector stays within the circle.
    winAngle = games > 0 ? std::clamp(360.0f * static_cast<float>(wins) / static_cast<float>(games),
                                      0.0f, 360.0f)
                         : 0.0f;
    // Width and height both come from the visible height: 720 gives a box of 720 by 936. The
    // parent scales it to fit.
    const float height = engine::Director::getInstance().getVisibleSize().height;
    setContentSize({height, 1.3f * height});

    auto* whole = engine::DrawNode::create();
    if (!whole) return false;
    // Before the first match the chart is empty: a pale disc, not a whole
    // one in the colour of the matches played, which would read as a full
    // share of something.
    const engine::Color4F disc =
        games > 0 ? colour_of(color::stat_total_color()) : colour_of(kEmptyChart);
    // The disc's radius is half the width and the sector's 0.49 of it, so a thin rim of the disc
    // stays visible even when all matches are won.
    drawstuff::drawSector(whole, centre(), 0.5f * getContentSize().width, 360, disc, 0, disc,
                          SEGMENTS);
    addChild(whole);
    // Twenty steps of 0.017 seconds make the growth last about a third of a second.
    animateWinCircle(SEGMENTS, kGrowthSteps, kStepDelay, 1, getContentSize(), winAngle);
    return true;
}

engine::Vec2 StatBox::centre() const {
    // At 0.616 of the height the centre lies about 0.8 H up; with a radius of 0.5 H the disc ends
    // near 0.3 H, leaving the space below to the legend.
    return ui_utils::get_proportional_position(0.5f, 0.616f, getContentSize());
}

void StatBox::animateWinCircle(int segments, int steps, float delay, int step, engine::Size size,
                               float angle) {
    scheduleOnce(
        [this, segments, steps, delay, step, size, angle](float) {
            // The sector of the step before is removed first; otherwise the sectors would pile up,
            // one for each step.
            for (const char* name : {kPercentName, kBgcolorName}) {
                if (engine::Node* old = getChildByName(name)) old->removeFromParent();
            }
            if (auto* sector = engine::DrawNode::create()) {
                sector->setName(kPercentName);
                // The angle is worked out afresh from the step number, so no rounding adds up: for
                // 3 wins in 5 the final angle is 216, and step 5 of 20 draws 54 degrees.
                drawstuff::drawSector(sector, centre(), 0.49f * size.width,
                                      angle * static_cast<float>(step) / static_cast<float>(steps),
                                      colour_of(color::stat_win_color()), 0,
                                      colour_of(color::stat_win_color()), segments);
                addChild(sector, 1);
            }
            // The last step has already drawn the full angle, so the legend appears with the
            // finished sector and nothing more is scheduled.
            if (step >= steps) {
                addTexts();
            } else {
                animateWinCircle(segments, steps, delay, step + 1, size, angle);
            }
        },
        delay, kGrowthKey);
}

void StatBox::addTexts() {
    // A repeated growth ends here again; the legend from the first one stays, as the counts do not
    // change after init.
    if (legend) return;
    legend = engine::Node::create();
    legend->setName(kLegendName);
    legend->setContentSize(getContentSize());
    addChild(legend, 2);
    const engine::Size size = getContentSize();
    const float dotRadius = 0.05f * size.width;
    const struct {
        float fy;
        engine::Color4B colour;
        const char* key;
        int count;
    } rows[] = {{0.05f, color::stat_total_color(), "SB_TOTAL", games},
                {0.15f, color::stat_win_color(), "SB_WINS", wins}};
    for (const auto& row : rows) {
        auto* dot = engine::DrawNode::create();
        dot->drawDot(ui_utils::get_proportional_position(0.1f, row.fy, size), dotRadius,
                     colour_of(row.colour));
        legend->addChild(dot);

        auto* name = ui_utils::create_regular_label(Localization::localize(row.key), 30);
        ui_utils::scale_to_height(name, 0.08f * size.height);
        ui_utils::place(name, ui_utils::kAnchorMiddleLeft, 0.18f, row.fy, size);
        legend->addChild(name);

        auto* number = ui_utils::create_label(std::to_string(row.count), 30);
        number->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
        number->setAlignment(engine::TextHAlignment::RIGHT);
        // The numbers are taller than the names beside them, 0.11 against 0.08 of the box height.
        ui_utils::scale_to_height(number, 0.11f * size.height);
        ui_utils::place(number, ui_utils::kAnchorMiddleRight, 0.9f, row.fy, size);
        legend->addChild(number);
    }
}

void StatBox::animate(float duration) {
    // Drops the step still waiting under the key, so that an unfinished growth does not go on
    // beside the new one.
    unschedule(kGrowthKey);
    // The old sector stays until the first new step replaces it. A duration of 1.5 seconds gives
    // steps of 0.05 seconds.
    animateWinCircle(SEGMENTS, kRestartSteps, duration / kRestartSteps, 1, getContentSize(),
                     winAngle);
}
