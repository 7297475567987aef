// Where a group box's frame and caption go, which the window layer decides alike on every platform:
// in the pixels the backend measured the caption in, whatever their scale to the layout's.
#include "vcl/GroupBox.h"

#include <gtest/gtest.h>

namespace {

struct TCaptionCase {
    const char* name;
    int textWidth;
    int lineHeight;
    double scale;
    int frameTop;
    TRect room;
};

const TCaptionCase captionCases[] = {
    {"layout pixels", 40, 13, 1.0, 6, {8, 0, 52, 13}},
    {"odd line height rounds the frame up", 40, 14, 1.0, 7, {8, 0, 52, 14}},
    {"a quarter more: the margins round half away from zero", 40, 16, 1.25, 8, {10, 0, 56, 16}},
    {"half as many again", 60, 20, 1.5, 10, {12, 0, 78, 20}},
    {"twice as dense", 80, 26, 2.0, 13, {16, 0, 104, 26}},
};

TEST(GroupBox, FrameAndCaptionPlaces)
{
    for (const TCaptionCase& c : captionCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TGroupBox::FrameTop(c.lineHeight), c.frameTop);
        EXPECT_EQ(TGroupBox::CaptionRoom(c.textWidth, c.lineHeight, c.scale), c.room);
    }
}

} // namespace
