// vastrel-screen's command line and its steps through the frames, without a window.
#include "screen/FrameSteps.h"
#include "screen/ScreenCommand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Frames = 96;

struct OptionsRow {
    std::vector<std::string> arguments;
    int firstFrame;
    std::optional<int> interval;
};

TEST(ScreenCommand, StartsAtTheFrameAskedForAndAdvancesAtTheIntervalAskedFor)
{
    const std::vector<OptionsRow> rows = {
        {{}, 0, std::nullopt},
        {{"--first", "1"}, 0, std::nullopt},
        {{"--first=96"}, 95, std::nullopt},
        {{"--first", "12", "--interval", "2.5"}, 11, 2500},
        {{"--interval", "0.0004"}, 0, 1}, // the timer's shortest step
        {{"--interval", "3600"}, 0, 3600000},
        {{"--interval", "1e-1"}, 0, 100},
    };
    for (const OptionsRow& row : rows) {
        const TScreenCommand command = ParseScreenCommand(row.arguments, Frames);
        ASSERT_TRUE(command.Show) << testing::PrintToString(row.arguments) << ": " << command.Text;
        EXPECT_EQ(command.Show->FirstFrame, row.firstFrame) << testing::PrintToString(row.arguments);
        EXPECT_EQ(command.Show->IntervalMilliseconds, row.interval) << testing::PrintToString(row.arguments);
    }
}

struct ProblemRow {
    std::vector<std::string> arguments;
    std::string said; // the first line, after "vastrel-screen: "
};

TEST(ScreenCommand, RefusesWhatItCannotShowWithStatusTwoAndSaysWhy)
{
    const std::vector<ProblemRow> rows = {
        {{"--first", "0"}, "--first: '0' is no frame; the frames are 1 to 96"},
        {{"--first", "97"}, "--first: '97' is no frame; the frames are 1 to 96"},
        {{"--first", "two"}, "--first: 'two' is no frame; the frames are 1 to 96"},
        {{"--first", "-3"}, "--first: '-3' is no frame; the frames are 1 to 96"},
        {{"--interval", "0"}, "--interval: '0' is no number of seconds above 0 and up to 3600"},
        {{"--interval", "-1"}, "--interval: '-1' is no number of seconds above 0 and up to 3600"},
        {{"--interval", "3600.5"}, "--interval: '3600.5' is no number of seconds above 0 and up to 3600"},
        {{"--interval", "1,5"}, "--interval: '1,5' is no number of seconds above 0 and up to 3600"},
        {{"--interval", "nan"}, "--interval: 'nan' is no number of seconds above 0 and up to 3600"},
        {{"frames"}, "takes no arguments, found 'frames'"},
    };
    for (const ProblemRow& row : rows) {
        const TScreenCommand command = ParseScreenCommand(row.arguments, Frames);
        EXPECT_FALSE(command.Show) << testing::PrintToString(row.arguments);
        EXPECT_EQ(command.ExitStatus, 2) << testing::PrintToString(row.arguments);
        EXPECT_EQ(command.Text, "vastrel-screen: " + row.said + "\nTry 'vastrel-screen --help'.\n") << testing::PrintToString(row.arguments);
    }
    // An option it does not know, or one without its value, as every command line of the tools says it.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{{"--fist", "3"}, {"--interval"}}) {
        const TScreenCommand command = ParseScreenCommand(arguments, Frames);
        EXPECT_FALSE(command.Show);
        EXPECT_EQ(command.ExitStatus, 2);
        EXPECT_TRUE(command.Text.starts_with("vastrel-screen: ")) << command.Text;
    }
}

TEST(ScreenCommand, HelpCountsFramesFromOneAndNamesEveryKey)
{
    for (const std::string asked : {"--help", "-h"}) {
        const TScreenCommand command = ParseScreenCommand({asked, "--first", "999"}, Frames);
        EXPECT_FALSE(command.Show);
        EXPECT_EQ(command.ExitStatus, 0);
        EXPECT_TRUE(command.Text.starts_with("Usage: vastrel-screen [options]\n")) << command.Text;
        for (const std::string said : {"counted from 1", "(1 to 96)", "Space", "Right", "Page Down", "a click", "Left", "Backspace", "Page Up",
                                       "Esc", "--interval <SECONDS>", "vastrel-tool target --frames", "Writes nothing"})
            EXPECT_NE(command.Text.find(said), std::string::npos) << said;
    }
}

TEST(ScreenCommand, VersionIsTheProgramsOwn)
{
    for (const std::string asked : {"--version", "-v"}) {
        const TScreenCommand command = ParseScreenCommand({asked}, Frames);
        EXPECT_FALSE(command.Show);
        EXPECT_EQ(command.ExitStatus, 0);
        EXPECT_EQ(command.Text, std::string("vastrel-screen ") + VASTREL_VERSION + "\n");
    }
}

struct KeyRow {
    TKey key;
    TFrameStep step;
};

TEST(FrameSteps, EachKeyTakesItsStep)
{
    const std::vector<KeyRow> rows = {
        {vkSpace, TFrameStep::Next},     {vkRight, TFrameStep::Next},  {vkNext, TFrameStep::Next},   {vkLeft, TFrameStep::Previous},
        {vkBack, TFrameStep::Previous},  {vkPrior, TFrameStep::Previous}, {vkEscape, TFrameStep::Quit}, {vkUp, TFrameStep::None},
        {vkDown, TFrameStep::None},      {'Q', TFrameStep::None},
    };
    for (const KeyRow& row : rows) EXPECT_EQ(StepOfKey(row.key), row.step) << "key " << row.key;
}

struct StepRow {
    TFrameStep step;
    int shown;
    int after;
};

TEST(FrameSteps, TheFirstAndTheLastFrameAreStops)
{
    const std::vector<StepRow> rows = {
        {TFrameStep::Next, 0, 1},       {TFrameStep::Next, 94, 95},     {TFrameStep::Next, 95, 95}, // the last stays
        {TFrameStep::Previous, 95, 94}, {TFrameStep::Previous, 1, 0},   {TFrameStep::Previous, 0, 0}, // the first stays
        {TFrameStep::None, 40, 40},     {TFrameStep::Quit, 40, 40},
    };
    for (const StepRow& row : rows) EXPECT_EQ(FrameAfter(row.step, row.shown, Frames), row.after) << row.shown;
}

} // namespace
