// When bursts of change reports are told, on made-up times: a report starts a burst or joins the one
// under way, and the burst is told after a quiet moment, or at the latest a fixed time after it began.
#include "vcl/ChangeBurst.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Ms = std::chrono::milliseconds;
constexpr int Quiet = TChangeBurst::QuietTime.count();
constexpr int Longest = TChangeBurst::LongestWait.count();

struct Case {
    const char* name;
    std::vector<int> reports; // milliseconds, in order
    std::vector<int> told;    // milliseconds
};

std::vector<int> Every(int step, int from, int to)
{
    std::vector<int> times;
    for (int t = from; t <= to; t += step) times.push_back(t);
    return times;
}

const Case Cases[] = {
    {"no report, nothing told", {}, {}},
    {"one report, told a quiet moment later", {0}, {Quiet}},
    {"reports closer than the quiet moment are one burst", {0, 10, 20, 90, 150}, {150 + Quiet}},
    {"a quiet moment between two reports parts them", {0, Quiet + 1}, {Quiet, Quiet + 1 + Quiet}},
    {"reports that never rest are told at the longest wait", Every(Quiet / 2, 0, 3 * Longest),
     {Longest, 2 * Longest, 3 * Longest, 3 * Longest + Quiet}},
    {"a hundred reports in a moment are one burst", std::vector<int>(100, 7), {7 + Quiet}},
};

// Plays the reports as the file watch does: the owner looks again whenever the burst is due and
// tells it if it is; a report at the very moment a burst is due comes after the telling.
std::vector<int> Told(const std::vector<int>& reports)
{
    using Clock = TChangeBurst::Clock;
    const Clock::time_point zero{};
    TChangeBurst burst;
    std::vector<int> told;
    const auto tellUntil = [&](Clock::time_point until) {
        while (const auto due = burst.Due()) {
            if (*due > until) return;
            EXPECT_TRUE(burst.TakeIfDue(*due));
            told.push_back(static_cast<int>(std::chrono::duration_cast<Ms>(*due - zero).count()));
        }
    };
    for (const int report : reports) {
        tellUntil(zero + Ms(report));
        burst.Report(zero + Ms(report));
    }
    tellUntil(Clock::time_point::max());
    return told;
}

} // namespace

TEST(ChangeBurst, ToldOnceAfterAQuietMomentOrTheLongestWait)
{
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Told(row.reports), row.told);
    }
}

TEST(ChangeBurst, NotToldBeforeItIsDueAndOnlyOnce)
{
    using Clock = TChangeBurst::Clock;
    const Clock::time_point zero{};
    TChangeBurst burst;
    EXPECT_FALSE(burst.TakeIfDue(zero));
    burst.Report(zero);
    ASSERT_EQ(burst.Due(), zero + TChangeBurst::QuietTime);
    EXPECT_FALSE(burst.TakeIfDue(zero + TChangeBurst::QuietTime - Ms(1)));
    EXPECT_TRUE(burst.TakeIfDue(zero + TChangeBurst::QuietTime + Ms(30))); // a late look still tells it
    EXPECT_FALSE(burst.Due().has_value());
    EXPECT_FALSE(burst.TakeIfDue(zero + Ms(10000)));
}
