// The measuring screen's window as a user meets it, on every backend through the test driver: what
// it shows, pixel for pixel, and how the keys, a click and the timer move through the frames.
#include "screen/ScreenForm.h"
#include "tests/driver/TestDriver.h"
#include "tools/vastrel-tool/target/PhotoFrameFiles.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where the shown pixels first differ from the frame's, or nothing when every one is the same.
std::optional<std::string> FirstDifference(const TBitmap& shown, const photo_frame::TFramePicture& frame)
{
    if (shown.Width() != frame.Width || shown.Height() != frame.Height) {
        std::ostringstream said;
        said << "shown " << shown.Width() << " x " << shown.Height() << ", the frame is " << frame.Width << " x " << frame.Height;
        return said.str();
    }
    for (int y = 0; y < frame.Height; ++y) {
        for (int x = 0; x < frame.Width; ++x) {
            const std::uint8_t* rgb = &frame.Rgb[(static_cast<std::size_t>(y) * frame.Width + x) * 3];
            const TColor pixel = shown.Pixel(x, y);
            if (pixel == RGB(rgb[0], rgb[1], rgb[2])) continue;
            std::ostringstream said;
            said << "at " << x << ", " << y << ": shown " << int(GetRValue(pixel)) << " " << int(GetGValue(pixel)) << " "
                 << int(GetBValue(pixel)) << ", the frame has " << int(rgb[0]) << " " << int(rgb[1]) << " " << int(rgb[2]);
            return said.str();
        }
    }
    return std::nullopt;
}

class ScreenWindowTest : public testing::Test {
protected:
    void TearDown() override
    {
        ScreenForm = nullptr;
        form_.reset();
    }

    void Start(const TScreenOptions& options)
    {
        form_ = std::make_unique<TScreenForm>();
        ScreenForm = form_.get();
        form_->DoCreate();
        form_->ShowFrames(options);
        ASSERT_TRUE(ShowAndWait(*form_));
    }

    // The frame as the window should show it: drawn at the picture's size in screen pixels.
    photo_frame::TFramePicture Expected(int frame) const
    {
        const TSize size = form_->Picture->DeviceSize();
        return photo_frame::DrawPhotoFrame(PhotoTargetFrames()[static_cast<std::size_t>(frame)], size.Width, size.Height);
    }

    std::unique_ptr<TScreenForm> form_;
};

TEST_F(ScreenWindowTest, ShowsTheFrameInTheScreensOwnPixelsLevelForLevel)
{
    for (const int frame : {0, 57, 95}) {
        Start({.FirstFrame = frame, .IntervalMilliseconds = std::nullopt});
        const TSize size = form_->Picture->DeviceSize();
        ASSERT_GE(size.Width, photo_frame::MinimumSide);
        ASSERT_GE(size.Height, photo_frame::MinimumSide);
        EXPECT_EQ(FirstDifference(Snapshot(*form_->Picture), Expected(frame)), std::nullopt) << "frame " << frame;
    }
}

TEST_F(ScreenWindowTest, ShowsWhatTargetFramesWritesForTheScreensSize)
{
    Start({.FirstFrame = 12, .IntervalMilliseconds = std::nullopt});
    const TSize size = form_->Picture->DeviceSize();
    const TempDir dir;
    ASSERT_EQ(photo_frame::WriteFrameFiles(dir.Path("frames"), size.Width, size.Height, false), std::nullopt);
    const TBitmap written = ReadPictureFile(dir.Path("frames/" + photo_frame::FrameFileName(12, form_->FrameCount())));
    ASSERT_FALSE(written.Empty());
    EXPECT_TRUE(Snapshot(*form_->Picture) == written);
}

TEST_F(ScreenWindowTest, FillsTheScreenWithoutFrameAboveTheOtherWindowsAndHidesThePointer)
{
    Start({});
    const TShownFrame frame = ShownFrame(*form_);
    EXPECT_FALSE(frame.TitleBar);
    EXPECT_FALSE(frame.SystemMenu);
    EXPECT_FALSE(frame.CloseButton);
    EXPECT_FALSE(frame.Sizeable);
    EXPECT_TRUE(frame.AboveOthers);
    // The picture covers the whole window, and the window the whole screen it was placed on.
    EXPECT_EQ(ShownBounds(*form_->Picture), Bounds(0, 0, form_->ClientWidth(), form_->ClientHeight()));
    EXPECT_EQ(form_->WindowBounds().Width(), form_->ClientWidth());
    EXPECT_EQ(form_->WindowBounds().Height(), form_->ClientHeight());
    EXPECT_FALSE(ShowsPointer(*form_->Picture));
}

struct KeyRow {
    TKey key;
    const char* name;
    int from;
    int to;
};

TEST_F(ScreenWindowTest, EachKeyStepsThroughTheFramesAndTheEndsStay)
{
    const std::vector<KeyRow> rows = {
        {vkSpace, "Space", 10, 11},     {vkRight, "Right", 10, 11},     {vkNext, "Page Down", 10, 11},
        {vkLeft, "Left", 10, 9},        {vkBack, "Backspace", 10, 9},    {vkPrior, "Page Up", 10, 9},
        {vkSpace, "Space", 95, 95},     {vkRight, "Right", 95, 95},     {vkNext, "Page Down", 95, 95},
        {vkLeft, "Left", 0, 0},         {vkBack, "Backspace", 0, 0},     {vkPrior, "Page Up", 0, 0},
        {'A', "A", 10, 10},
    };
    for (const KeyRow& row : rows) {
        Start({.FirstFrame = row.from, .IntervalMilliseconds = std::nullopt});
        PressKey(*form_, row.key);
        EXPECT_EQ(form_->ShownFrame(), row.to) << row.name << " on frame " << row.from;
        EXPECT_TRUE(form_->Showing()) << row.name;
    }
    // What the window shows after a step is the new frame, drawn anew.
    Start({.FirstFrame = 3, .IntervalMilliseconds = std::nullopt});
    PressKey(*form_, vkSpace);
    EXPECT_EQ(FirstDifference(Snapshot(*form_->Picture), Expected(4)), std::nullopt);
}

TEST_F(ScreenWindowTest, AClickShowsTheNextFrame)
{
    Start({.FirstFrame = 20, .IntervalMilliseconds = std::nullopt});
    ClickControl(*form_->Picture);
    EXPECT_EQ(form_->ShownFrame(), 21);
    ClickControl(*form_->Picture);
    EXPECT_EQ(form_->ShownFrame(), 22);
}

TEST_F(ScreenWindowTest, EscapeClosesTheWindow)
{
    Start({});
    PressKey(*form_, vkEscape);
    ProcessEvents();
    EXPECT_FALSE(form_->Showing());
}

TEST_F(ScreenWindowTest, AnIntervalAdvancesByItselfToTheLastFrameAndStaysThere)
{
    Start({.FirstFrame = 92, .IntervalMilliseconds = 20});
    EXPECT_TRUE(ProcessEventsUntil([this] { return form_->ShownFrame() == 95; }, 10000)) << "shown " << form_->ShownFrame();
    ProcessEvents(100);
    EXPECT_EQ(form_->ShownFrame(), 95);
    EXPECT_EQ(FirstDifference(Snapshot(*form_->Picture), Expected(95)), std::nullopt);
}

TEST_F(ScreenWindowTest, WithoutAnIntervalTheFrameWaitsForTheUser)
{
    Start({.FirstFrame = 5, .IntervalMilliseconds = std::nullopt});
    ProcessEvents(300);
    EXPECT_EQ(form_->ShownFrame(), 5);
}

} // namespace
