#include "tools/vastrel-tool/report/AnglePatches.h"

#include "picture/MeasurementFile.h"

#include <array>
#include <cmath>
#include <map>

namespace {

struct TPatchSum {
    TPatchReading Sum;
    int Count = 0;
    bool EveryXZ = true;
};

// A patch's R, G and B to the hundredth, as fill tells a patch's readings together.
using TLevelsKey = std::array<long long, 3>;

TLevelsKey KeyOf(const TPatchReading& patch)
{
    return {std::llround(patch.R * 100), std::llround(patch.G * 100), std::llround(patch.B * 100)};
}

void Add(TPatchSum& sum, const TPatchReading& patch)
{
    sum.Sum.R += patch.R;
    sum.Sum.G += patch.G;
    sum.Sum.B += patch.B;
    sum.Sum.Y += patch.Y;
    sum.EveryXZ = sum.EveryXZ && patch.X && patch.Z;
    if (sum.EveryXZ) {
        sum.Sum.X = sum.Sum.X.value_or(0) + *patch.X;
        sum.Sum.Z = sum.Sum.Z.value_or(0) + *patch.Z;
    }
    ++sum.Count;
}

TPatchReading Mean(const TPatchSum& sum)
{
    const double n = sum.Count;
    TPatchReading mean{.R = sum.Sum.R / n, .G = sum.Sum.G / n, .B = sum.Sum.B / n, .Y = sum.Sum.Y / n};
    if (sum.EveryXZ) {
        mean.X = *sum.Sum.X / n;
        mean.Z = *sum.Sum.Z / n;
    }
    return mean;
}

} // namespace

TAnglePatchesResult PatchesByAngle(const std::vector<TReadingsFile>& files)
{
    TAnglePatchesResult result;
    for (const int degrees : AngleDegrees) {
        TAnglePatches angle{.Degrees = degrees, .Source = {}, .Patches = {}};
        std::map<TLevelsKey, TPatchSum> sums;
        const TReadingsFile* first = nullptr;
        for (const TReadingsFile& file : files) {
            if (file.Degrees != degrees) continue;
            if (first && file.Patches.Scale != first->Patches.Scale) {
                result.Angles.clear();
                result.ErrorPath = file.Source;
                result.Error = "its luminance is on another scale than that of " + first->Source + " at " + std::to_string(degrees) +
                               " degrees (cd/m², the file's own unit, or normalised to its own white), so the two cannot be averaged";
                return result;
            }
            angle.Source += (first ? " + " : "") + file.Source;
            if (!first) first = &file;
            for (const TPatchReading& patch : file.Patches.Patches) Add(sums[KeyOf(patch)], patch);
        }
        if (!first) continue;
        angle.Patches.Scale = first->Patches.Scale;
        for (const auto& [key, sum] : sums) angle.Patches.Patches.push_back(Mean(sum));
        result.Angles.push_back(std::move(angle));
    }
    return result;
}
