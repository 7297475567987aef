// The photo reader on a 12-megapixel photo of a frame (found, code read, area and bar sampled),
// against the least work any reading of that photo costs: one pass over its samples.
#include "RatioReport.h"

#include "tests/tool/photos/simulator/PhotoSimulator.h"
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// A simulated photo of 800 x 600 pixels enlarged five times, straight between its pixels: what a
// 4000 x 3000 camera with a soft lens records.
TSimulatedPhoto TwelveMegapixels()
{
    const TSimulatedPhoto small = PhotographFrame({{40, photo_frame::TargetMark}, 200, 120, 60}, IpsLikeDisplay, CameraA,
                                                  {.PhotoWidth = 800, .PhotoHeight = 600, .ScreenShare = 0.6, .HorizontalDegrees = 30, .RollDegrees = 5});
    constexpr int Scale = 5;
    TSimulatedPhoto large;
    large.Width = small.Width * Scale, large.Height = small.Height * Scale, large.LargestValue = small.LargestValue;
    large.Rgb.resize(static_cast<std::size_t>(large.Width) * large.Height * 3);
    for (int y = 0; y < large.Height; ++y) {
        const double sy = std::clamp((y + 0.5) / Scale - 0.5, 0.0, small.Height - 1.0);
        const int y0 = std::min(static_cast<int>(sy), small.Height - 2);
        for (int x = 0; x < large.Width; ++x) {
            const double sx = std::clamp((x + 0.5) / Scale - 0.5, 0.0, small.Width - 1.0);
            const int x0 = std::min(static_cast<int>(sx), small.Width - 2);
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](int px, int py) { return small.Rgb[(static_cast<std::size_t>(py) * small.Width + px) * 3 + c]; };
                const double top = at(x0, y0) + (sx - x0) * (at(x0 + 1, y0) - at(x0, y0));
                const double bottom = at(x0, y0 + 1) + (sx - x0) * (at(x0 + 1, y0 + 1) - at(x0, y0 + 1));
                large.Rgb[(static_cast<std::size_t>(y) * large.Width + x) * 3 + c] = static_cast<std::uint16_t>(std::lround(top + (sy - y0) * (bottom - top)));
            }
        }
    }
    return large;
}

const TSimulatedPhoto& Photo()
{
    static const TSimulatedPhoto photo = TwelveMegapixels();
    return photo;
}

void ReadFrame(benchmark::State& state)
{
    const TPhotoView view = Photo().View();
    for (auto _ : state) {
        const TPhotoFrameReading reading = ReadPhotoFrame(view);
        if (!reading.Frame) state.SkipWithError(reading.Problem.c_str());
        benchmark::DoNotOptimize(reading);
    }
}

void OneSamplePass(benchmark::State& state)
{
    const std::vector<std::uint16_t>& samples = Photo().Rgb;
    for (auto _ : state) benchmark::DoNotOptimize(std::accumulate(samples.begin(), samples.end(), std::uint64_t{0}));
}

} // namespace

BENCHMARK(ReadFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(OneSamplePass)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithComparisons(argc, argv, {{"ReadFrame", "OneSamplePass", "", TLimitKind::Ratio, std::nullopt}});
}
