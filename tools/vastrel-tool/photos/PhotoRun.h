// Reading many photos at once: each decoded, its frame found and sampled, its marked picture
// written, then let go, on as many threads as the machine has cores, so that no more photos are
// held decoded than there are threads. What each photo gave comes back in the photos' order,
// whatever order the threads finished in.
#pragma once

#include "tools/vastrel-tool/imagefile/PhotoExif.h"
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TPhotoJob {
    std::string Photo;
    std::string Marked; // where to write the marked picture; none where empty
};

struct TPhotoOutcome {
    std::string Problem; // the photo could not be decoded, shows no frame or another target's
    TPhotoExif Exif;
    std::optional<TFoundFrame> Frame;
    bool ReferenceClipped = false; // a channel of the reference bar at the photo's largest value
    std::string MarkedProblem; // the marked picture could not be written
};

// Called after each photo, from whichever thread read it, one call at a time.
using TPhotoProgress = std::function<void(std::size_t done, std::size_t total)>;

struct TPhotoRunOptions {
    bool ReplaceMarked = false; // marked pictures may replace files of the same name
    TPhotoProgress Progress;
    unsigned Threads = 0;       // 0: one for each of the machine's cores
};

std::vector<TPhotoOutcome> ReadPhotos(const std::vector<TPhotoJob>& jobs, const TPhotoRunOptions& options);
