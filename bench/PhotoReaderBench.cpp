// The photo reader on a 12-megapixel JPEG photo of a frame: decoded, then the frame found, its code
// read, its area and bar sampled, against decoding it alone, the least any reading of it costs. Each
// decodes into the memory of the photo before it, as a thread of fill reads photo after photo.
#include "CameraPhoto.h"
#include "RatioReport.h"

#include "tools/vastrel-tool/imagefile/PhotoFile.h"
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include <benchmark/benchmark.h>

namespace {

const std::string& Jpeg()
{
    static const std::string jpeg = CameraJpeg(CameraPhoto(5));
    return jpeg;
}

void Decode(benchmark::State& state)
{
    TPhoto photo;
    for (auto _ : state) {
        if (const auto error = ReadPhotoBytes(Jpeg(), photo)) state.SkipWithError(error->c_str());
        benchmark::DoNotOptimize(photo.Rgb.data());
    }
}

void DecodeAndRead(benchmark::State& state)
{
    TPhoto photo;
    for (auto _ : state) {
        if (const auto error = ReadPhotoBytes(Jpeg(), photo)) state.SkipWithError(error->c_str());
        const TPhotoFrameReading reading = ReadPhotoFrame({photo.Rgb.data(), photo.Width, photo.Height, photo.LargestValue});
        if (!reading.Frame) state.SkipWithError(reading.Problem.c_str());
        benchmark::DoNotOptimize(reading);
    }
}

} // namespace

BENCHMARK(Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeAndRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Jpeg(); // made before any timing
    return RunBenchmarksWithComparisons(argc, argv, {{"DecodeAndRead", "Decode", "", TLimitKind::Ratio, 1.5}});
}
