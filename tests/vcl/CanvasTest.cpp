// The canvas draws what the platform's graphics interface draws: pixels read back from the bitmap.
#include "vcl/Graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr TColor Paper = RGB(255, 255, 255);
constexpr TColor Fill = RGB(0, 128, 255);
constexpr TColor Ink = RGB(200, 0, 0);

// Which of the four pixels on a horizontal line through the shape are filled, outlined or untouched.
struct ShapeRow {
    const char* name;
    TPenStyle penStyle;
    int penWidth;
    // x = 9, 10, 11 and 29, 30 on the line y = 20 of a shape from (10, 10) to (30, 30).
    std::vector<std::pair<int, TColor>> expected;
};

TEST(CanvasRectangle, FillsAndOutlinesThePixelsOfItsPen)
{
    const std::vector<ShapeRow> rows = {
        {"one-pixel pen", TPenStyle::psSolid, 1, {{9, Paper}, {10, Ink}, {11, Fill}, {28, Fill}, {29, Ink}, {30, Paper}}},
        {"three-pixel pen, centred on the outermost filled pixels", TPenStyle::psSolid, 3,
         {{8, Paper}, {9, Ink}, {11, Ink}, {12, Fill}, {27, Fill}, {28, Ink}, {30, Ink}, {31, Paper}}},
#ifdef _WIN32
        // GDI leaves the last column out of the fill when there is no pen.
        {"no pen", TPenStyle::psClear, 3, {{9, Paper}, {10, Fill}, {28, Fill}, {29, Paper}}},
#else
        {"no pen", TPenStyle::psClear, 3, {{9, Paper}, {10, Fill}, {29, Fill}, {30, Paper}}},
#endif
    };
    for (const ShapeRow& row : rows) {
        TBitmap target(40, 40, Paper);
        TCanvas canvas(target, [] {});
        canvas.Brush.Color = Fill;
        canvas.Pen = {.Color = Ink, .Width = row.penWidth, .Style = row.penStyle};
        canvas.Rectangle(10, 10, 30, 30);
        for (const auto& [x, colour] : row.expected) EXPECT_EQ(target.Pixel(x, 20), colour) << row.name << ", x " << x;
    }
}

TEST(CanvasEllipse, FillsItsMiddleAndLeavesTheCornersOfItsRectangle)
{
    TBitmap target(40, 40, Paper);
    TCanvas canvas(target, [] {});
    canvas.Brush.Color = Fill;
    canvas.Pen = {.Color = Ink, .Width = 1, .Style = TPenStyle::psSolid};
    canvas.Ellipse(10, 10, 30, 30);
    EXPECT_EQ(target.Pixel(20, 20), Fill);
    EXPECT_EQ(target.Pixel(10, 20), Ink);
    EXPECT_EQ(target.Pixel(20, 10), Ink);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 10}, {29, 10}, {10, 29}, {29, 29}}) EXPECT_EQ(target.Pixel(x, y), Paper) << x << ", " << y;

    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Ellipse(0, 0, 40, 40);
    EXPECT_EQ(target.Pixel(20, 20), Fill) << "a clear brush leaves the inside as it was";
}

TEST(CanvasTextOut, FillsTheTextCellWithTheBrushUnlessItIsClear)
{
    TBitmap target(100, 60, Paper);
    TCanvas canvas(target, [] {});
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 14;
    canvas.Font.Color = Ink;
    canvas.Brush.Color = Fill;
    canvas.TextOut(10, 10, "1");
    EXPECT_EQ(target.Pixel(10, 10), Fill) << "the cell's top-left corner";
    EXPECT_EQ(target.Pixel(9, 9), Paper);
    int inked = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 30; ++x) inked += target.Pixel(x, y) == Ink;
    EXPECT_GT(inked, 10) << "the digit is drawn in the font's colour";

    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(50, 10, "1");
    EXPECT_EQ(target.Pixel(50, 10), Paper);
}

// The runs of a row of pixels from x to end - 1: each run's length, ink and not ink in turn,
// starting with ink.
std::vector<int> InkRuns(const TBitmap& target, int y, int x, int end, TColor ink)
{
    std::vector<int> runs;
    bool inRun = true;
    for (; x < end; ++x) {
        if ((target.Pixel(x, y) == ink) != inRun) {
            runs.push_back(0);
            inRun = !inRun;
        }
        if (runs.empty()) runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

TEST(CanvasPolyline, DrawsThePenWidthAndDashesOfEachStyle)
{
    struct LineRow {
        const char* name;
        TPenStyle style;
        int width;
        int dash; // pixels of each dash and gap, 0 for a solid line
        int gap;
    };
    const std::vector<LineRow> rows = {
        {"solid, one pixel", TPenStyle::psSolid, 1, 0, 0},
        {"solid, three pixels", TPenStyle::psSolid, 3, 0, 0},
        {"dashed, one pixel", TPenStyle::psDash, 1, 4, 2},
        {"dashed, two pixels", TPenStyle::psDash, 2, 8, 4},
        {"dotted, one pixel", TPenStyle::psDot, 1, 1, 1},
        {"dotted, three pixels", TPenStyle::psDot, 3, 3, 3},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.name);
        TBitmap target(80, 40, Paper);
        TCanvas canvas(target, [] {});
        canvas.Pen = {.Color = Ink, .Width = row.width, .Style = row.style};
        const TPoint line[] = {{10, 20}, {70, 20}};
        canvas.Polyline(line);

        int across = 0; // the line's thickness where it starts, which is inked in every style
        for (int y = 10; y < 30; ++y) across += target.Pixel(10, y) == Ink;
        EXPECT_EQ(across, row.width);
        EXPECT_EQ(target.Pixel(9, 20), Paper) << "before the first point";
        EXPECT_EQ(target.Pixel(70, 20), Paper) << "the line stops at the last point";

        const std::vector<int> runs = InkRuns(target, 20, 10, 70, Ink);
        if (row.dash == 0) {
            EXPECT_EQ(runs, std::vector<int>{60});
            continue;
        }
        ASSERT_GE(runs.size(), 4u);
        // The last run may be cut short by the line's end; rasterising may move an end by a pixel.
        for (std::size_t i = 0; i + 1 < runs.size(); ++i)
            EXPECT_NEAR(runs[i], i % 2 == 0 ? row.dash : row.gap, 1) << "run " << i;
    }
}

TEST(CanvasPolyline, JoinsEveryPointAndAClearPenDrawsNothing)
{
    TBitmap target(40, 40, Paper);
    TCanvas canvas(target, [] {});
    canvas.Pen = {.Color = Ink, .Width = 1, .Style = TPenStyle::psSolid};
    const TPoint corner[] = {{5, 5}, {30, 5}, {30, 30}};
    canvas.Polyline(corner);
    EXPECT_EQ(target.Pixel(20, 5), Ink);
    EXPECT_EQ(target.Pixel(30, 5), Ink) << "the corner";
    EXPECT_EQ(target.Pixel(30, 20), Ink);
    EXPECT_EQ(target.Pixel(20, 20), Paper);

    canvas.Pen.Style = TPenStyle::psClear;
    const TPoint across[] = {{0, 20}, {40, 20}};
    canvas.Polyline(across);
    EXPECT_EQ(target.Pixel(10, 20), Paper);
}

// The cell TextOut fills, from its top-left corner at 10, 10: its width along the top row and its
// height down the first column (text chosen with room above and before its glyphs).
TSize FilledCell(const TBitmap& target)
{
    TSize cell;
    while (target.Pixel(10 + cell.Width, 10) == Fill) ++cell.Width;
    while (target.Pixel(10, 10 + cell.Height) == Fill) ++cell.Height;
    return cell;
}

TEST(CanvasTextExtent, IsTheCellTextOutFills)
{
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        TBitmap target(200, 60, Paper);
        TCanvas canvas(target, [] {});
        canvas.Font.Name = "Arial";
        canvas.Font.Size = 12;
        canvas.Font.Bold = bold;
        canvas.Font.Color = Ink;
        canvas.Brush.Color = Fill;
        canvas.TextOut(10, 10, "1 + 1");
        EXPECT_EQ(FilledCell(target), canvas.TextExtent("1 + 1"));
    }
}

TEST(CanvasTextExtent, GrowsWithTheTextAndWithABoldFont)
{
    TBitmap target(10, 10, Paper);
    TCanvas canvas(target, [] {});
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 12;
    const TSize one = canvas.TextExtent("Wide");
    const TSize two = canvas.TextExtent("WideWide");
    EXPECT_NEAR(two.Width, 2 * one.Width, 1) << "advances in fractions of a pixel, rounded once";
    EXPECT_EQ(two.Height, one.Height);
    EXPECT_EQ(canvas.TextExtent("").Width, 0);
    canvas.Font.Bold = true;
    EXPECT_GT(canvas.TextExtent("Wide").Width, one.Width);
}

TEST(CanvasTextExtent, TakesTheTextAsUtf8)
{
    TBitmap target(10, 10, Paper);
    TCanvas canvas(target, [] {});
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 12;
    // A capital delta and two degree signs are narrower than two capitals; read byte by byte, each
    // would be twice as many characters, capitals among them.
    for (const std::string text : {"\u0394", "\u00B0\u00B0"}) {
        EXPECT_GT(canvas.TextExtent(text).Width, 0) << text;
        EXPECT_LT(canvas.TextExtent(text).Width, canvas.TextExtent("DD").Width) << text;
    }
}

// Stripes of colours under and around every place a text is drawn at below, so that ink falling
// outside a text's cell shows.
TBitmap StripedBackground()
{
    TBitmap target(60, 40, Paper);
    TCanvas canvas(target, [] {});
    canvas.Pen.Style = TPenStyle::psClear;
    for (int stripe = 0; stripe < 12; ++stripe) {
        canvas.Brush.Color = RGB(20 * stripe, 255 - 20 * stripe, stripe % 2 ? 0 : 255);
        canvas.Rectangle(5 * stripe, 0, 5 * stripe + 5, 40);
    }
    return target;
}

// A text drawn again and again in the same font and colours comes out alike every time, wherever
// it lands and whatever lies around it, as its first drawing did (each place below is drawn in
// colours of its own, so that its first drawing there is the first in those colours).
TEST(CanvasTextOut, DrawsATextAlikeEveryTime)
{
    struct TextRow {
        std::string font;
        std::string text;
    };
    const std::vector<TextRow> texts = {{"Arial", "1"}, {"Arial", "12"}, {"Times New Roman", "j"}, {"Times New Roman", "fjW"}};
    const std::vector<std::pair<int, int>> places = {{20, 12}, {-4, 12}, {52, 12}, {20, -6}, {20, 30}};
    int colours = 0;
    for (const TextRow& row : texts) {
        for (const auto& [x, y] : places) {
            ++colours;
            std::vector<TBitmap> drawings;
            for (int time = 0; time < 3; ++time) {
                TBitmap target = StripedBackground();
                TCanvas canvas(target, [] {});
                canvas.Font.Name = row.font;
                canvas.Font.Size = 14;
                canvas.Font.Color = RGB(10 * colours, 0, 0);
                canvas.Brush.Color = RGB(255, 10 * colours, 200);
                canvas.TextOut(x, y, row.text);
                drawings.push_back(target);
            }
            EXPECT_TRUE(drawings[1] == drawings[0]) << row.font << " \"" << row.text << "\" at " << x << ", " << y;
            EXPECT_TRUE(drawings[2] == drawings[0]) << row.font << " \"" << row.text << "\" at " << x << ", " << y;
        }
    }
}

TEST(Bitmap, CopiesAreEqualUntilDrawnOnAndOutsideIsBlack)
{
    TBitmap original(8, 6, Fill);
    TBitmap copy = original;
    EXPECT_TRUE(copy == original);
    EXPECT_EQ(copy.Width(), 8);
    EXPECT_EQ(copy.Height(), 6);
    TCanvas canvas(copy, [] {});
    canvas.Brush.Color = Ink;
    canvas.Pen.Color = Ink;
    canvas.Rectangle(0, 0, 2, 2);
    EXPECT_FALSE(copy == original);
    EXPECT_EQ(original.Pixel(0, 0), Fill);
    EXPECT_EQ(copy.Pixel(0, 0), Ink);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {8, 0}, {0, 6}}) EXPECT_EQ(original.Pixel(x, y), clBlack) << x << ", " << y;
    EXPECT_TRUE(TBitmap().Empty());
}

TEST(Canvas, ReportsEveryDrawing)
{
    TBitmap target(20, 20, Paper);
    int changes = 0;
    TCanvas canvas(target, [&changes] { ++changes; });
    canvas.Rectangle(1, 1, 5, 5);
    canvas.Ellipse(1, 1, 5, 5);
    canvas.TextOut(1, 1, "2");
    const TPoint line[] = {{1, 1}, {5, 5}};
    canvas.Polyline(line);
    EXPECT_EQ(changes, 4);
}

} // namespace
