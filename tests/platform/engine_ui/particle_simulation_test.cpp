/*
 * Pins down how a particle description is read from a plist and how a simulation built from it
 * plays out. The simulation tests start from describe(), which overrides single fields of a shared
 * sample, so numbers a test does not set come from there: 20 births a second for half a second, at
 * most 50 particles. Time passes through advance(), whose seconds add up over the calls, and the
 * checks between the calls read the particles and the emitting and finished flags.
 */
#include "platform/engine/ui/particle_simulation.h"

#include <gtest/gtest.h>

#include "particle_plist.h"
#include "platform/services/random.h"

namespace {

using namespace engine;
using engine_ui_test::particlePlist;

// A failed parse is recorded with the parser's reason, but the test goes on with a default
// description. Later failures in the same test may therefore only follow from the first one.
ParticleDescription describe(const std::map<std::string, std::string>& values = {}) {
    std::string error;
    auto description = parseParticleDescription(particlePlist(values), error);
    EXPECT_TRUE(description) << error;
    return description.value_or(ParticleDescription{});
}

TEST(ParticleDescription, ReadsEveryField) {
    const ParticleDescription d = describe();
    EXPECT_EQ(d.textureFileName, "spark.png");
    EXPECT_EQ(d.maxParticles, 50);
    EXPECT_FLOAT_EQ(d.duration, 0.5f);
    EXPECT_FLOAT_EQ(d.emissionRate, 20);
    EXPECT_FLOAT_EQ(d.angle, 90);
    EXPECT_FLOAT_EQ(d.endSize, 10);
    EXPECT_FLOAT_EQ(d.endSpin, 90);
    EXPECT_FLOAT_EQ(d.endColor.g, 0.5f);
    EXPECT_FLOAT_EQ(d.endColor.a, 0);
    EXPECT_TRUE(d.additive);
}

TEST(ParticleDescription, OptionalFieldsDefaultAndHugeCountsAreCapped) {
    const ParticleDescription d = describe({{"endColor", ""},
                                            {"startColor", "<string>{0.2, 0.4, 0.6, 0.8}</string>"},
                                            {"additive", ""},
                                            {"maxParticles", "<integer>2000000000</integer>"}});
    EXPECT_FLOAT_EQ(d.endColor.b, 0.6f);  // no end colour: the start colour stays
    EXPECT_FALSE(d.additive);
    // Two billion still fits a 32-bit int, so this exercises the cap and not an overflow while
    // reading the number.
    EXPECT_EQ(d.maxParticles, kParticleLimit);
}

TEST(ParticleDescription, DamagedFilesAreRefusedWithAReason) {
    // From whole-document damage down to single fields: a key without a value, a number with
    // trailing letters, nan, a negative lifespan, a colour with three components instead of four,
    // and a valid plist cut off after 200 characters.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><array/></plist>",
        "<plist><dict><key>maxParticles</key></dict></plist>",
        particlePlist({{"textureFileName", ""}}),
        particlePlist({{"maxParticles", "<string>many</string>"}}),
        particlePlist({{"emissionRate", "<real>12abc</real>"}}),
        particlePlist({{"lifespan", "<real>nan</real>"}}),
        particlePlist({{"lifespan", "<real>-1</real>"}}),
        particlePlist({{"startColor", "<string>{1,1,1}</string>"}}),
        particlePlist({{"endColor", "<string>red</string>"}}),
        particlePlist({{"additive", "<string>yes</string>"}}),
        particlePlist().substr(0, 200),
    };
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(parseParticleDescription(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // The reason has to stay on one line, whatever the damaged text contained.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(ParticleSimulation, EmitsAtTheRateForTheDurationThenDiesOut) {
    ParticleSimulation simulation(describe());
    simulation.advance(0.25f);
    // Births at 0, 0.05, ... 0.25: the first at the start.
    EXPECT_EQ(simulation.particles().size(), 6u);
    // At 0.5 s the birth that falls on the very end of the duration still counts: 0.5 * 20 + 1 =
    // 11.
    simulation.advance(0.25f);
    EXPECT_EQ(simulation.particles().size(), 11u);
    EXPECT_FALSE(simulation.isEmitting());
    // Now at 0.9 s: emission is over and the oldest particle is not yet one second old, so the
    // count stands still.
    simulation.advance(0.4f);
    EXPECT_EQ(simulation.particles().size(), 11u);
    simulation.advance(0.2f);  // the first births pass their one-second life
    EXPECT_LT(simulation.particles().size(), 11u);
    EXPECT_FALSE(simulation.isFinished());
    // At 1.7 s even the last birth, at 0.5 s, is past its end at 1.5 s. Finished needs both: no
    // more emission and no particle left.
    simulation.advance(0.6f);
    EXPECT_TRUE(simulation.isFinished());
}

TEST(ParticleSimulation, OneLongStepMatchesManyShortOnes) {
    // Gravity makes the path depend on the square of the time. After 0.4 s it has moved the first
    // particle by 0.5 * -30 * 0.16 = -2.4, where one crude step would give 0 or -4.8, far outside
    // the tolerance.
    const ParticleDescription falling = describe({{"gravityX", "<real>-30</real>"}});
    ParticleSimulation coarse(falling);
    ParticleSimulation fine(falling);
    coarse.advance(0.4f);
    for (int i = 0; i < 40; ++i) fine.advance(0.01f);
    // The loop below indexes both lists by the same i, so a difference in size must stop the test
    // here.
    ASSERT_EQ(coarse.particles().size(), fine.particles().size());
    for (std::size_t i = 0; i < coarse.particles().size(); ++i) {
        EXPECT_NEAR(coarse.particles()[i].x, fine.particles()[i].x, 0.01f);
        EXPECT_NEAR(coarse.particles()[i].y, fine.particles()[i].y, 0.01f);
        EXPECT_NEAR(coarse.particles()[i].size, fine.particles()[i].size, 0.01f);
    }
}

TEST(ParticleSimulation, ParticlesFollowSpeedGravityAndTheirRamps) {
    // One birth a second leaves a single particle, born at time 0. After 0.5 s it is halfway
    // through its one-second life, which is where the ramps below are read.
    ParticleSimulation simulation(
        describe({{"gravityX", "<real>-40</real>"}, {"emissionRate", "<real>1</real>"}}));
    simulation.advance(0.5f);
    ASSERT_EQ(simulation.particles().size(), 1u);
    const Particle& p = simulation.particles().front();
    // Straight up at 100 units a second, pulled left by gravity.
    EXPECT_NEAR(p.y, 50.0f, 1e-3f);
    // Half the acceleration times the time squared: 0.5 * -40 * 0.25 = -5. The velocity is -40 *
    // 0.5 = -20.
    EXPECT_NEAR(p.x, -5.0f, 1e-3f);
    EXPECT_NEAR(p.velocityX, -20.0f, 1e-3f);
    EXPECT_NEAR(p.size, 15.0f, 1e-3f);      // halfway from 20 to 10
    EXPECT_NEAR(p.rotation, 45.0f, 1e-3f);  // halfway from 0 to 90
    // Green is halfway from 1 to 0.5, and alpha halfway from 1 to 0.
    EXPECT_NEAR(p.color.g, 0.75f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
}

TEST(ParticleSimulation, TheCapDropsBirthsInsteadOfSavingThemUp) {
    // At this rate 0.1 s alone is due a hundred million births, so the step must also not work
    // through them one by one. The negative duration means emission without an end.
    ParticleSimulation simulation(describe({{"maxParticles", "<integer>3</integer>"},
                                            {"duration", "<real>-1</real>"},
                                            {"lifespan", "<real>0.3</real>"},
                                            {"emissionRate", "<real>1000000000</real>"}}));
    simulation.advance(0.1f);
    EXPECT_EQ(simulation.particles().size(), 3u);
    simulation.advance(0.25f);  // the three die; three new ones fill the room
    EXPECT_EQ(simulation.particles().size(), 3u);
    EXPECT_TRUE(simulation.isEmitting());
    EXPECT_FALSE(simulation.isFinished());
}

TEST(ParticleSimulation, VariancesStayInTheirRanges) {
    // A fixed seed makes the random draws the same on each run.
    Random::seed(7);
    // The size variance of 50 is larger than the start size of 20, so an unclamped draw could
    // reach -30. The red variance of 1 can likewise push the colour out of 0..1.
    ParticleSimulation simulation(describe({{"sourceVarianceX", "<real>30</real>"},
                                            {"startSizeVariance", "<real>50</real>"},
                                            {"startColorVariance", "<string>{1,0,0,0}</string>"},
                                            {"emissionRate", "<real>100</real>"}}));
    simulation.advance(0.3f);
    // About 30 births are due in 0.3 s; without this check the loop could pass on an empty list.
    ASSERT_GT(simulation.particles().size(), 20u);
    bool spread = false;
    for (const Particle& p : simulation.particles()) {
        EXPECT_LE(std::abs(p.x), 30.0f);
        EXPECT_GE(p.size, 0.0f);
        EXPECT_GE(p.color.r, 0.0f);
        EXPECT_LE(p.color.r, 1.0f);
        // A simulation that ignored the variance would keep each x at 0 and pass the range checks,
        // so at least one particle must lie clearly off centre.
        spread = spread || std::abs(p.x) > 5.0f;
    }
    EXPECT_TRUE(spread);
}

}  // namespace
