#include "tools/vastrel-tool/target/MeasuringTarget.h"

#include <cstdio>

namespace {

constexpr int FineStep = 5;     // below FineStepsEnd
constexpr int FineStepsEnd = 50;
constexpr int CoarseStep = 10;  // from there to the last step below white
constexpr int White = 255;

constexpr int LastCoarseLevel = White - (White - FineStepsEnd) % CoarseStep;

} // namespace

std::vector<int> TargetLevels()
{
    std::vector<int> levels;
    for (int level = 0; level <= LastCoarseLevel; level += level < FineStepsEnd ? FineStep : CoarseStep) levels.push_back(level);
    levels.push_back(White);
    return levels;
}

std::string TargetLevelsText()
{
    const auto text = [](int level) { return std::to_string(level); };
    return "0, " + text(FineStep) + ", " + text(2 * FineStep) + ", ... " + text(FineStepsEnd) + ", " + text(FineStepsEnd + CoarseStep) + ", " +
           text(FineStepsEnd + 2 * CoarseStep) + ", ... " + text(LastCoarseLevel) + " and " + text(White);
}

std::string MixedPatchesText() { return "white and mid grey (" + std::to_string(MidGreyLevel) + ")"; }

std::vector<TTargetPatch> MeasuringTargetPatches()
{
    std::vector<TTargetPatch> patches{{0, 0, 0}};
    for (int channel = 0; channel < 3; ++channel) {
        for (const int level : TargetLevels()) {
            if (level == 0) continue;
            TTargetPatch patch{};
            patch[static_cast<std::size_t>(channel)] = level;
            patches.push_back(patch);
        }
    }
    // After the patches fill reads, so that every earlier patch keeps its number.
    for (const int level : {White, MidGreyLevel}) patches.push_back({level, level, level});
    return patches;
}

std::string MeasuringTargetText()
{
    const std::vector<TTargetPatch> patches = MeasuringTargetPatches();
    // dispread asks for the identifier CTI1, COLOR_REP "RGB" and the fields SAMPLE_ID, RGB_R,
    // RGB_G and RGB_B; it adds a white patch of its own to normalise its readings.
    std::string text =
        "CTI1   \n"
        "\n"
        "DESCRIPTOR \"LCD Vastrel measuring target: red, green and blue alone, 0 to 255, then " + MixedPatchesText() + "\"\n"
        "ORIGINATOR \"vastrel-tool target\"\n"
        "COLOR_REP \"RGB\"\n"
        "\n"
        "NUMBER_OF_FIELDS 4\n"
        "BEGIN_DATA_FORMAT\n"
        "SAMPLE_ID RGB_R RGB_G RGB_B\n"
        "END_DATA_FORMAT\n"
        "\n"
        "NUMBER_OF_SETS " + std::to_string(patches.size()) + "\n"
        "BEGIN_DATA\n";
    for (std::size_t i = 0; i < patches.size(); ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "%zu %.6f %.6f %.6f\n", i + 1, patches[i][0] * 100.0 / 255.0,
                      patches[i][1] * 100.0 / 255.0, patches[i][2] * 100.0 / 255.0);
        text += line;
    }
    return text + "END_DATA\n";
}
