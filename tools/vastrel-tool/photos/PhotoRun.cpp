/*
 * Runs photo jobs on several threads and collects one outcome per job. Each thread repeatedly
 * takes the next index from a shared counter and passes that job to ReadOne, which decodes, reads
 * the frame and writes the marked picture. Outcomes go into slots sized beforehand, so only the
 * progress count and callback need the mutex.
 */
#include "tools/vastrel-tool/photos/PhotoRun.h"

#include "tools/vastrel-tool/imagefile/PngWrite.h"
#include "tools/vastrel-tool/photos/MarkedPicture.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

// `photo` is the thread's own, its memory reused from one photo to the next.
TPhotoOutcome ReadOne(const TPhotoJob& job, bool replaceMarked, TPhoto& photo)
{
    TPhotoOutcome outcome;
    if (const auto error = ReadPhoto(job.Photo, photo)) {
        outcome.Problem = *error;
        return outcome;
    }
    outcome.Exif = photo.Exif;
    // The view points into the photo's own pixels, so the photo must stay unchanged until the
    // reading is done.
    TPhotoFrameReading reading = ReadPhotoFrame({photo.Rgb.data(), photo.Width, photo.Height, photo.LargestValue});
    outcome.Problem = std::move(reading.Problem);
    outcome.Frame = std::move(reading.Frame);
    if (outcome.Frame) {
        // The bar's mean at the largest value: every one of its samples is.
        for (const double value : outcome.Frame->ReferenceBar) outcome.ReferenceClipped |= value >= photo.LargestValue;
    }
    // Also written when no frame was found, but not after a failed decode, which returned above.
    if (!job.Marked.empty()) {
        if (const auto error = WritePngFile(job.Marked, MarkedPicture(photo, outcome.Frame), replaceMarked)) outcome.MarkedProblem = *error;
    }
    return outcome;
}

} // namespace

std::vector<TPhotoOutcome> ReadPhotos(const std::vector<TPhotoJob>& jobs, const TPhotoRunOptions& options)
{
    std::vector<TPhotoOutcome> outcomes(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    std::mutex reporting;
    const auto work = [&] {
        TPhoto photo;
        // The atomic increment gives each index to one thread only, so no two write the same
        // outcome.
        for (std::size_t i; (i = next++) < jobs.size();) {
            outcomes[i] = ReadOne(jobs[i], options.ReplaceMarked, photo);
            const std::lock_guard lock(reporting);
            if (options.Progress) options.Progress(++done, jobs.size());
        }
    };
    // The core count may be reported as 0, hence the minimum of one.
    const unsigned wanted = options.Threads ? options.Threads : std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>(wanted, jobs.size());
    std::vector<std::jthread> workers;
    // Starts at 1 because the calling thread works too; without jobs, no thread starts and work()
    // returns at once.
    for (std::size_t i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
    workers.clear(); // every thread has finished its photo before the outcomes leave
    return outcomes;
}
