/*
 * Checks CommandLine::Parse from both sides: argument lists it accepts, read back field by field,
 * and lists it refuses, matched against the exact error text. The lists hold only the arguments,
 * without a program name in front. Accepted input is covered by one test with options set and one
 * empty list for the defaults; refused input runs through a table of cases.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    // --screenshot passes without --headless here because --script already implies it; alone it is
    // refused, as the last case of the table shows.
    auto cl = CommandLine::Parse({"--data-dir", "/tmp/d", "--script", "s.txt", "--screenshot", "o.png", "--scene",
                                  "Demo", "--size", "720x1280", "--seed", "42", "--frame-stats", "--verbose",
                                  "--renderer", "software", "--open", "puzzle.sdk"},
                                 &error);
    // Must be an ASSERT: the lines below dereference cl, which holds nothing after a failed parse.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->script, "s.txt");
    EXPECT_TRUE(cl->headless);  // a script runs headless
    EXPECT_EQ(cl->screenshot, "o.png");
    EXPECT_EQ(cl->scene, "Demo");
    EXPECT_EQ(cl->width, 720);
    EXPECT_EQ(cl->height, 1280);
    EXPECT_EQ(cl->seed, 42u);
    EXPECT_TRUE(cl->sizeGiven);
    EXPECT_TRUE(cl->frameStats);
    EXPECT_TRUE(cl->verbose);
    EXPECT_EQ(cl->renderer, "software");
    EXPECT_EQ(cl->open, "puzzle.sdk");

    auto plain = CommandLine::Parse({}, &error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->headless);
    EXPECT_EQ(plain->scene, "Main");
    EXPECT_EQ(plain->width, 540);
    EXPECT_EQ(plain->height, 960);
    EXPECT_FALSE(plain->seed);
    EXPECT_FALSE(plain->sizeGiven);  // the window then fits the display
    EXPECT_FALSE(plain->frameStats || plain->verbose);
    EXPECT_EQ(plain->renderer, "auto");
}

struct BadArgs {
    std::vector<std::string> args;
    // Compared whole, so rewording a message in the parser means changing it here too.
    const char* error;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, GiveOneLineNamingTheOption) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(GetParam().args, &error));
    EXPECT_EQ(error, GetParam().error);
}

// A stray word is reported like an unknown option. '540' lacks the height, while '0x960' has both
// parts but a width of 0, under the minimum of 64. '-3' is taken as the value of --seed, not as
// another option.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(BadArgs{{"--fullscreen"}, "tessaroo: unknown option '--fullscreen' (see --help)"},
                      BadArgs{{"game.db"}, "tessaroo: unknown option 'game.db' (see --help)"},
                      BadArgs{{"--data-dir"}, "tessaroo: --data-dir needs a value (see --help)"},
                      BadArgs{{"--headless", "--script"}, "tessaroo: --script needs a value (see --help)"},
                      BadArgs{{"--size", "540"},
                              "tessaroo: --size wants WIDTHxHEIGHT from 64 to 8192, e.g. 540x960, not '540'"},
                      BadArgs{{"--size", "0x960"},
                              "tessaroo: --size wants WIDTHxHEIGHT from 64 to 8192, e.g. 540x960, not '0x960'"},
                      BadArgs{{"--seed", "-3"}, "tessaroo: --seed wants a whole number, not '-3'"},
                      BadArgs{{"--renderer", "opengl"}, "tessaroo: --renderer wants auto, gpu or software, not 'opengl'"},
                      BadArgs{{"--open"}, "tessaroo: --open needs a value (see --help)"},
                      BadArgs{{"--screenshot", "a.png"},
                              "tessaroo: --screenshot works with --headless (in the window, F12 takes one)"}));

}  // namespace
}  // namespace tess
