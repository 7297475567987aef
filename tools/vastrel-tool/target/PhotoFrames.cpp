#include "tools/vastrel-tool/target/PhotoFrames.h"

#include "tools/vastrel-tool/target/MeasuringTarget.h"

std::vector<photo_frame::TFrameContent> PhotoTargetFrames()
{
    std::vector<photo_frame::TFrameContent> frames;
    for (const TTargetPatch& patch : MeasuringTargetPatches()) {
        const photo_frame::TFrameCode code{.Frame = static_cast<int>(frames.size()), .Target = photo_frame::TargetMark};
        frames.push_back({.Code = code, .R = patch[0], .G = patch[1], .B = patch[2]});
    }
    return frames;
}
