// fill's reading of 100 photos of 12 megapixels (JPEG files) on two threads, against the same
// photos read one after another: the wall-clock time of each, since the point is the cores at work
// together. On a machine of two cores, two threads can at best halve it.
#include "CameraPhoto.h"
#include "RatioReport.h"

#include "tools/vastrel-tool/photos/PhotoRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

constexpr int Photos = 100;

const std::vector<TPhotoJob>& Jobs()
{
    static const std::vector<TPhotoJob> jobs = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vastrel-photo-run-bench";
        std::filesystem::create_directories(folder);
        const std::string jpeg = CameraJpeg(CameraPhoto(5));
        std::vector<TPhotoJob> list;
        for (int i = 0; i < Photos; ++i) {
            const std::filesystem::path path = folder / ("IMG_" + std::to_string(1000 + i) + ".JPG");
            std::ofstream(path, std::ios::binary) << jpeg;
            list.push_back({path.string(), ""});
        }
        return list;
    }();
    return jobs;
}

void ReadAll(benchmark::State& state, unsigned threads)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto outcomes = ReadPhotos(Jobs(), {.ReplaceMarked = false, .Progress = {}, .Threads = threads});
        state.counters["wall_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const TPhotoOutcome& outcome : outcomes) {
            if (!outcome.Frame) state.SkipWithError(outcome.Problem.c_str());
        }
    }
}

void OneAfterAnother(benchmark::State& state) { ReadAll(state, 1); }
void OnTwoThreads(benchmark::State& state) { ReadAll(state, 2); }

} // namespace

BENCHMARK(OneAfterAnother)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OnTwoThreads)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    Jobs(); // written before any timing
    const int result = RunBenchmarksWithComparisons(argc, argv, {{"OnTwoThreads/iterations:1", "OneAfterAnother/iterations:1", "wall_s", TLimitKind::Ratio, 0.6}});
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "vastrel-photo-run-bench");
    return result;
}
