// What a graphic control promises on every backend (see TControl::Windowed): the window it lies in
// paints it where its bounds say, under the windows of the siblings after it and over those before
// it; it takes the clicks within its bounds and no others; it is painted again when what it shows
// changes; it goes with Visible false; it follows its parent's font.
#include "tests/driver/TestDriver.h"
#include "vcl/Forms.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr TColor Ground = RGB(255, 255, 255);
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Green = RGB(0, 160, 0);
constexpr TColor Blue = RGB(0, 0, 255);
constexpr TColor Yellow = RGB(255, 255, 0);

// A form on the screen holding, in this order: a red graphic panel, a green panel that has a
// window because it holds a radio group, and a blue graphic panel; the green one lies over the
// red one's lower right part, the blue one over the green one's lower right part and over the
// radio group.
//
//   (10,10) red 60 x 40
//        (40,20) green 80 x 60, the radio group at (70,50) within it, 10 x 10
//                        (100,60) blue 50 x 40
class GraphicControl : public testing::Test {
protected:
    void SetUp() override
    {
        form_.SetBounds(0, 0, 200, 140);
        form_.SetFont(TFont{.Name = "MS Sans Serif", .Size = 8, .PixelHeight = 11});
        form_.SetColor(Ground);
        red_ = &AddPanel(form_, Bounds(10, 10, 60, 40), Red);
        green_ = &AddPanel(form_, Bounds(40, 20, 80, 60), Green);
        auto* group = new TRadioGroup(&form_);
        group->SetParent(green_);
        group->SetBounds(70, 50, 10, 10);
        blue_ = &AddPanel(form_, Bounds(100, 60, 50, 40), Blue);
        form_.DoCreate();
        ASSERT_TRUE(ShowAndWait(form_));
    }
    void TearDown() override { form_.Close(); }

    TPanel& AddPanel(TWinControl& parent, const TRect& bounds, TColor color)
    {
        auto* panel = new TPanel(&form_);
        panel->SetParent(&parent);
        panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        panel->SetBevelOuter(TBevelCut::bvNone);
        panel->SetColor(color);
        return *panel;
    }

    // The colour the form's client area shows at a point given in layout pixels.
    TColor ShownAt(int x, int y)
    {
        ProcessEvents();
        const TBitmap shown = Snapshot(form_);
        const double ratio = static_cast<double>(shown.Width()) / form_.ClientWidth();
        return shown.Pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    }

    TForm form_;
    TPanel* red_ = nullptr;
    TPanel* green_ = nullptr;
    TPanel* blue_ = nullptr;
};

TEST_F(GraphicControl, OnlyTheControlsThatHoldAFocusTakerHaveWindows)
{
    EXPECT_FALSE(red_->Windowed());
    EXPECT_TRUE(green_->Windowed());
    EXPECT_FALSE(blue_->Windowed());
    EXPECT_EQ(ControlWindowCount(form_), 2); // the green panel and its radio group
}

TEST_F(GraphicControl, PaintedWhereItsBoundsSayInTheOrderOfItsSiblings)
{
    struct Row {
        const char* place;
        TPoint point;
        TColor shown;
    };
    const Row rows[] = {
        {"the red panel alone", {20, 15}, Red},
        {"the green window over the red panel before it", {50, 30}, Green},
        {"the blue panel over the green window before it", {110, 65}, Blue},
        {"the blue panel over the radio group in the green window", {75 + 40, 55 + 20}, Blue},
        {"the blue panel alone", {130, 90}, Blue},
        {"the form", {180, 120}, Ground},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.place);
        EXPECT_EQ(ShownAt(row.point.X, row.point.Y), row.shown);
    }
}

TEST_F(GraphicControl, TakesTheClicksWithinItsBoundsAndNoOthers)
{
    struct Press {
        TObject* control;
        TPoint where;
    };
    std::optional<Press> pressed;
    for (TPanel* panel : {red_, blue_})
        panel->OnMouseDown.AddListener([&pressed](TObject* control, TPoint where) { pressed = Press{control, where}; });

    struct Row {
        const char* place;
        TPoint point;
        TPanel* control; // nullptr for none of the graphic panels
        TPoint within;
    };
    const Row rows[] = {
        {"the red panel", {20, 15}, red_, {10, 5}},
        {"the green window over the red panel", {50, 30}, nullptr, {}},
        {"the blue panel over the green window", {110, 65}, blue_, {10, 5}},
        {"the blue panel over the radio group", {115, 75}, blue_, {15, 15}},
        {"the form beside them", {180, 120}, nullptr, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.place);
        pressed.reset();
        ClickAt(form_, row.point);
        if (!row.control) {
            EXPECT_FALSE(pressed.has_value());
            continue;
        }
        ASSERT_TRUE(pressed.has_value());
        EXPECT_EQ(pressed->control, row.control);
        EXPECT_EQ(pressed->where, row.within);
    }
}

TEST_F(GraphicControl, GoesWithVisibleFalseAndComesBack)
{
    red_->SetVisible(false);
    EXPECT_EQ(ShownAt(20, 15), Ground);
    blue_->SetVisible(false);
    EXPECT_EQ(ShownAt(110, 65), Green); // the window shows where the panel lay over it
    blue_->SetVisible(true);
    EXPECT_EQ(ShownAt(110, 65), Blue);
}

TEST_F(GraphicControl, PaintedAgainWhenItsColourOrPlaceChanges)
{
    red_->SetColor(Yellow);
    EXPECT_EQ(ShownAt(20, 15), Yellow);
    red_->SetLeft(0);
    EXPECT_EQ(ShownAt(5, 15), Yellow);
    EXPECT_EQ(ShownAt(65, 15), Ground); // where it lay before
}

// The number of pixels of the control's snapshot unlike the ground.
int Ink(const TControl& control)
{
    const TBitmap shown = Snapshot(control);
    int ink = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) ink += shown.Pixel(x, y) != Ground;
    return ink;
}

TEST_F(GraphicControl, PaintedAgainWhenItsCaptionFontOrPictureChanges)
{
    auto* label = new TLabel(&form_);
    label->SetParent(&form_);
    label->SetBounds(10, 110, 60, 20);
    ProcessEvents();
    EXPECT_EQ(Ink(*label), 0);

    label->SetCaption("Vastrel");
    ProcessEvents();
    const int plain = Ink(*label);
    EXPECT_GT(plain, 0);

    TFont bold = label->Font();
    bold.Bold = true;
    label->SetFont(bold);
    ProcessEvents();
    EXPECT_GT(Ink(*label), plain);

    auto* image = new TImage(&form_);
    image->SetParent(&form_);
    image->SetBounds(160, 10, 30, 30);
    image->Canvas(); // a white picture
    ProcessEvents();
    EXPECT_EQ(Ink(*image), 0);
    image->Canvas().Brush.Color = Blue;
    image->Canvas().Pen.Color = Blue;
    image->Canvas().Rectangle(0, 0, 1000, 1000);
    EXPECT_EQ(ShownAt(175, 25), Blue);
}

TEST_F(GraphicControl, FollowsItsParentsFont)
{
    auto* label = new TLabel(&form_);
    label->SetParent(red_);
    label->SetBounds(2, 2, 10, 10);
    label->SetCaption("Vastrel");
    const int before = label->Height();

    TFont large = red_->Font();
    large.PixelHeight = 24;
    red_->SetFont(large);
    EXPECT_EQ(ShownFont(*label).PixelHeight, ShownFont(*red_).PixelHeight);
    EXPECT_GT(label->Height(), before);
}

} // namespace
