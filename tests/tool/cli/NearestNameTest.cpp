#include "tools/vastrel-tool/cli/NearestName.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(NameDistance, CountsEditsIgnoringLetterCase)
{
    struct Row {
        const char* a;
        const char* b;
        std::size_t distance;
    };
    for (const Row& row : std::vector<Row>{
             {"", "", 0}, {"abc", "ABC", 0}, {"", "abc", 3}, {"kitten", "sitting", 3},
             {"150_gradiation_0_degree", "150_gradation_0_degree", 1}, // an extra letter
             {"150_gradtaion_0_degree", "150_gradation_0_degree", 1},  // two neighbours swapped
             {"50_gradation_0_degre", "50_gradation_0_degree", 1}}) {
        EXPECT_EQ(NameDistance(row.a, row.b), row.distance) << row.a << " / " << row.b;
        EXPECT_EQ(NameDistance(row.b, row.a), row.distance) << row.b << " / " << row.a;
    }
}

TEST(NearestName, SuggestsOnlySlipsOfTheKeyboard)
{
    const std::vector<std::string> keys = {"50_gradation_0_degree", "150_gradation_0_degree", "255_gradation_0_degree"};
    EXPECT_EQ(NearestName("150_gradiation_0_degree", keys), "150_gradation_0_degree");
    EXPECT_EQ(NearestName("155_gradation_0_degree", keys), "150_gradation_0_degree"); // nearer than 255_
    EXPECT_EQ(NearestName("50_GRADATION_0_DEGREES", keys), "50_gradation_0_degree");
    EXPECT_EQ(NearestName("colour", keys), std::nullopt);

    const std::vector<std::string> channels = {"Red", "Green", "Blue"};
    EXPECT_EQ(NearestName("red", channels), "Red");
    EXPECT_EQ(NearestName("gren", channels), "Green");
    EXPECT_EQ(NearestName("X", {"R", "G", "B"}), std::nullopt) << "one letter is no slip of another";
}

// NearestName stops counting a candidate's edits once they exceed what could still win; it must
// choose as counting every candidate's edits in full would.
TEST(NearestName, ChoosesAsTheFullDistancesWould)
{
    const std::vector<std::string> keys = {"50_gradation_0_degree", "150_gradation_0_degree", "255_gradation_0_degree",
                                           "50_gradation_10_degree", "150_gradation_10_degree", "Red", "Green", "Blue"};
    const auto chosenByFullDistances = [&](const std::string& name) -> std::optional<std::string> {
        std::optional<std::string> nearest;
        std::size_t nearestDistance = 0;
        for (const std::string& key : keys) {
            const std::size_t distance = NameDistance(name, key);
            const std::size_t allowed = key.size() <= 2 ? 0 : (key.size() + 5) / 6;
            if (distance <= allowed && (!nearest || distance < nearestDistance)) {
                nearest = key;
                nearestDistance = distance;
            }
        }
        return nearest;
    };
    std::mt19937 random(2024);
    const std::string letters = "0125_adegnioBRr";
    for (int round = 0; round < 20000; ++round) {
        // Edits of a key, or of nothing, so that some names are slips and some are not.
        std::string name = random() % 4 == 0 ? std::string() : keys[random() % keys.size()];
        for (int edit = static_cast<int>(random() % 6); edit > 0; --edit) {
            const std::size_t at = name.empty() ? 0 : random() % name.size();
            switch (random() % 3) {
            case 0: name.insert(name.begin() + static_cast<std::ptrdiff_t>(at), letters[random() % letters.size()]); break;
            case 1: if (!name.empty()) name.erase(at, 1); break;
            default: if (at + 1 < name.size()) std::swap(name[at], name[at + 1]); break;
            }
        }
        ASSERT_EQ(NearestName(name, keys), chosenByFullDistances(name)) << name;
    }
}

} // namespace
