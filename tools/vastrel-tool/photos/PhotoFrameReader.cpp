#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include "tools/vastrel-tool/photos/CornerRefinement.h"
#include "tools/vastrel-tool/photos/FrameCodeReading.h"
#include "tools/vastrel-tool/photos/Homography.h"
#include "tools/vastrel-tool/photos/RegionSampling.h"
#include "tools/vastrel-tool/photos/RingCandidates.h"
#include "tools/vastrel-tool/target/PhotoFrameLayout.h"

#include <algorithm>

namespace {

// The reduced copy's longer side: fine enough that the ring stays a few pixels wide when the screen
// fills a quarter of the photo and is seen at a steep angle, coarse enough to search quickly.
constexpr int ReducedLongerSide = 1024;

// How far the full photo's edge may lie from the reduced copy's, in the copy's pixels: a pixel for
// where the edge falls within one, half a pixel for the hull through pixel centres, and the
// threshold's place on the blurred edge.
constexpr double RoughEdgeError = 2;
// And beyond that, in the photo's own pixels: the lens's blur, over which the edge's profile is read.
constexpr double EdgeBlurReach = 2;

// A photo whose brightest part stays below this share of the largest value shows no lit screen,
// only noise: it is not searched, lest noise be taken for a ring.
constexpr double LeastRingBrightness = 0.04;

photo_frame::TPlace SampledColourArea()
{
    photo_frame::TPlace place = InsetPlace(photo_frame::ColourArea, SampledInset);
    const double middle = (photo_frame::ColourArea.Left + photo_frame::ColourArea.Right) / 2;
    const double halfWidth = SampledShareOfAreaWidth * (photo_frame::ColourArea.Right - photo_frame::ColourArea.Left) / 2;
    place.Left = middle - halfWidth;
    place.Right = middle + halfWidth;
    return place;
}

std::optional<TFoundFrame> FrameAt(const TPhotoView& photo, const TRingCandidate& ring, int factor)
{
    const std::optional<TRefinedRing> refined = RefineRingCorners(photo, ring.Corners, RoughEdgeError * factor + EdgeBlurReach);
    if (!refined) return std::nullopt;
    const std::optional<TReadCode> read = ReadFrameCode(photo, refined->Corners, refined->OutsideBrightness);
    if (!read) return std::nullopt;
    const THomography map(read->Corners);
    const TRegionSample area = SampleRegion(photo, map, SampledColourArea());
    const TRegionSample bar = SampleRegion(photo, map, InsetPlace(photo_frame::ReferenceBar, SampledInset));
    return TFoundFrame{read->Code, read->Corners, area.Outline, area.Values, bar.Values, area.Pixels, area.ClippedPixels};
}

} // namespace

TPhotoFrameReading ReadPhotoFrame(const TPhotoView& photo)
{
    const TReducedBrightness reduced = ReducedBrightness(photo, ReducedLongerSide);
    bool cutOff = false, ringUnread = false;
    const float brightest = reduced.Values.empty() ? 0 : *std::max_element(reduced.Values.begin(), reduced.Values.end());
    const bool lit = brightest >= LeastRingBrightness * 3 * photo.LargestValue;
    for (const float threshold : lit ? RingThresholds(reduced) : std::vector<float>{}) {
        const TRingCandidates candidates = FindRingCandidates(reduced, threshold);
        cutOff = cutOff || candidates.CutOff;
        for (const TRingCandidate& ring : candidates.Rings) {
            std::optional<TFoundFrame> frame = FrameAt(photo, ring, reduced.Factor);
            if (!frame) {
                ringUnread = true;
                continue;
            }
            if (frame->Code.Target != photo_frame::TargetMark) {
                const std::string problem = "the frame is of another target (its mark is " + std::to_string(frame->Code.Target) +
                                            ", this target's is " + std::to_string(photo_frame::TargetMark) + "): show this target's frames";
                return {std::move(frame), problem};
            }
            return {std::move(frame), {}};
        }
    }
    if (ringUnread) return {std::nullopt, "a ring was found but its code could not be read: the photo may be blurred, or the screen too small in it"};
    if (cutOff) return {std::nullopt, "the frame's ring runs off the photo's edge: the whole screen must be in the picture"};
    return {std::nullopt, "no frame found: nothing in the photo looks like the frame's white ring"};
}
