// The measuring target: what dispread asks of a .ti1, every level the reference table and the
// measurement file need, for each channel alone, and white and mid grey after them.
#include "tools/vastrel-tool/fill/CgatsTable.h"
#include "tools/vastrel-tool/target/MeasuringTarget.h"

#include "picture/MeasurementFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

TEST(MeasuringTarget, LevelsInStepsOfTenAndOfFiveBelow50WithTheNominalLevels)
{
    const std::vector<int> levels = TargetLevels();
    EXPECT_EQ(levels.size(), 32u);
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    for (int level = 0; level <= 250; level += 10) EXPECT_NE(std::find(levels.begin(), levels.end(), level), levels.end()) << level;
    for (int level = 5; level < 50; level += 10) EXPECT_NE(std::find(levels.begin(), levels.end(), level), levels.end()) << level;
    for (const int nominal : NominalLevels) EXPECT_NE(std::find(levels.begin(), levels.end(), nominal), levels.end()) << nominal;
}

TEST(MeasuringTarget, IsAnArgyllTargetOfEachChannelAloneAtEveryLevelThenWhiteAndMidGrey)
{
    const std::string text = MeasuringTargetText();
    EXPECT_TRUE(text.starts_with("CTI1   \n"));
    const TCgatsResult result = ReadCgatsTable(text);
    ASSERT_TRUE(result.Table) << result.Error;
    const TCgatsTable& table = *result.Table;
    EXPECT_EQ(table.Keywords.at("COLOR_REP"), "RGB");
    EXPECT_EQ(table.Fields, (std::vector<std::string>{"SAMPLE_ID", "RGB_R", "RGB_G", "RGB_B"}));
    ASSERT_EQ(table.Sets.size(), 1u + 3u * 31u + 2u) << "black once, then 31 levels of each channel, then white and mid grey";

    std::set<std::pair<int, int>> patches; // channel (or -1 for black), level
    std::set<std::string> ids;
    for (const auto& set : table.Sets) ids.insert(set[0]);
    const auto mixed = table.Sets.end() - 2;
    EXPECT_EQ(std::vector(mixed->begin() + 1, mixed->end()), (std::vector<std::string>{"100.000000", "100.000000", "100.000000"}));
    EXPECT_EQ(std::vector((mixed + 1)->begin() + 1, (mixed + 1)->end()), (std::vector<std::string>{"50.196078", "50.196078", "50.196078"}))
        << MidGreyLevel << " of 255";
    for (auto at = table.Sets.begin(); at != mixed; ++at) {
        const auto& set = *at;
        int lit = -1;
        int level = 0;
        for (int c = 0; c < 3; ++c) {
            const double device = *CgatsNumber(set[static_cast<std::size_t>(c) + 1]);
            ASSERT_GE(device, 0);
            ASSERT_LE(device, 100);
            const double exact = device * 255.0 / 100.0;
            EXPECT_NEAR(exact, std::round(exact), 1e-5) << "on a whole level: " << set[static_cast<std::size_t>(c) + 1];
            if (device > 0) {
                EXPECT_EQ(lit, -1) << "one channel alone in set " << set[0];
                lit = c;
                level = static_cast<int>(std::lround(exact));
            }
        }
        patches.insert({lit, level});
    }
    EXPECT_EQ(ids.size(), table.Sets.size()) << "every SAMPLE_ID once";
    EXPECT_TRUE(patches.contains({-1, 0}));
    for (int c = 0; c < 3; ++c) {
        for (const int level : TargetLevels()) {
            if (level == 0) continue;
            EXPECT_TRUE(patches.contains({c, level})) << c << " at " << level;
        }
    }
}

} // namespace
