// The main window's picture on a screen whose pixel ratio the run's QT_SCALE_FACTOR sets:
// drawn in the screen's pixels by the same rules as at ratio 1, and shown one to one.
#include "tests/main/MainWindowFixture.h"
#include "tests/main/PictureProbe.h"

#include "picture/MeasurementFile.h"
#include "picture/HueRing.h"
#include "picture/Picture.h"
#include "picture/RingGeometry.h"
#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"
#include "vcl/qt/QtAccess.h"

#include <QImage>
#include <QProcess>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// The designed picture (443 x 435 layout pixels) at each ratio the tests run at. Fractional
// products round up: the control's edges may fall between screen pixels, and the picture
// covers every pixel it touches.
struct RatioRow {
    qreal ratio;
    QSize deviceSize;
    int numberFontPixels; // 14 points at 96 x ratio pixels per inch
};
constexpr RatioRow RatioTable[] = {
    {1.00, {443, 435}, 19},
    {1.25, {554, 544}, 23}, // 553.75 x 543.75
    {1.50, {665, 653}, 28}, // 664.5 x 652.5
    {1.75, {776, 762}, 33}, // 775.25 x 761.25
    {2.00, {886, 870}, 37},
};

qreal RatioOfThisRun() { return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(); }

class PictureAtRatioTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAndWait();
        const auto row = std::find_if(std::begin(RatioTable), std::end(RatioTable),
                                      [](const RatioRow& r) { return r.ratio == RatioOfThisRun(); });
        ASSERT_NE(row, std::end(RatioTable)) << "no row for QT_SCALE_FACTOR " << RatioOfThisRun();
        row_ = *row;
        ASSERT_EQ(ImageSize(), (TSize{443, 435})) << "the designed layout";
    }

    // The widget that paints the picture control, and where the control lies in it.
    QWidget* ImageWindow() const { return QtHostWidget(*form_->Image1); }
    QRect ImagePlace() const
    {
        QRect place;
        QtShowingWidget(*form_->Image1, place);
        return place;
    }
    const QImage& Bitmap() const { return QtImage(form_->Image1->Bitmap()); }
    TSize DeviceSize() const { return {row_.deviceSize.width(), row_.deviceSize.height()}; }

    RatioRow row_{};
};

} // namespace

TEST_F(PictureAtRatioTest, ControlFollowsTheScreensRatio)
{
    EXPECT_EQ(ImageWindow()->devicePixelRatio(), row_.ratio);
    EXPECT_EQ(form_->Image1->PixelRatio(), row_.ratio);
}

TEST_F(PictureAtRatioTest, BitmapHasTheControlsSizeInScreenPixels)
{
    EXPECT_EQ(form_->Image1->DeviceSize(), DeviceSize());
    EXPECT_EQ(PictureSize(), DeviceSize());
}

TEST_F(PictureAtRatioTest, SwatchesFollowTheGeometryOfTheScreenPixels)
{
    const QSize device = row_.deviceSize;
    const TRingGeometry g = RingGeometryFor(device.width(), device.height());
    ExpectSwatchesWhereTheGeometrySays(form_->Image1->Bitmap(), g);
    // The geometry of the layout size would put swatch 1 elsewhere whenever the ratio is not 1.
    if (row_.ratio != 1) {
        EXPECT_NE(SwatchPlace(g, 0).Rect, SwatchPlace(RingGeometryFor(443, 435), 0).Rect);
    }
}

TEST_F(PictureAtRatioTest, NumbersAreFourteenPointsAtTheScreensDensity)
{
    EXPECT_EQ(form_->Image1->Canvas().Font.Size, 14);
    EXPECT_EQ(form_->Image1->Canvas().FontPixelSize(), row_.numberFontPixels);
}

// The control grabbed alone is the bitmap pixel for pixel: no scaling, no smoothing.
TEST_F(PictureAtRatioTest, ControlShowsTheBitmapOneToOne)
{
    const QImage shown = QtGrab(*form_->Image1).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& bitmap = Bitmap();
    EXPECT_EQ(shown.width(), qRound(443 * row_.ratio));
    EXPECT_EQ(shown.height(), qRound(435 * row_.ratio));
    ASSERT_LE(shown.width(), bitmap.width());
    ASSERT_LE(shown.height(), bitmap.height());
    EXPECT_EQ(shown, bitmap.copy(shown.rect()));
}

// In the whole window the control's edges may fall between screen pixels; every screen pixel
// the control owns shows the bitmap, from its top-left corner on, up to the last row and column.
TEST_F(PictureAtRatioTest, WindowShowsThePictureWithoutASeam)
{
    QWidget* form = QtWidget(*form_);
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal r = row_.ratio;
    const QRect logical(ImageWindow()->mapTo(form, ImagePlace().topLeft()), ImagePlace().size());
    const QRect owned(QPoint(qRound(logical.left() * r), qRound(logical.top() * r)),
                      QPoint(qRound((logical.right() + 1) * r) - 1, qRound((logical.bottom() + 1) * r) - 1));
    const QImage& bitmap = Bitmap();
    ASSERT_LE(owned.width(), bitmap.width());
    ASSERT_LE(owned.height(), bitmap.height());
    EXPECT_EQ(window.copy(owned), bitmap.copy(QRect(QPoint(0, 0), owned.size())));
}

// What a tool draws without a window at a fixed ratio is what the window shows at that ratio.
TEST_F(PictureAtRatioTest, FixedRatioWithoutAWindowDrawsTheSamePixels)
{
    TImage image(nullptr);
    image.SetBounds(0, 0, 443, 435);
    image.SetPixelRatio(row_.ratio);
    EXPECT_EQ(DrawHueRing(image), RingGeometryFor(row_.deviceSize.width(), row_.deviceSize.height()));

    TPanel red(nullptr), green(nullptr), blue(nullptr);
    DrawPicture(image, {form_->RadioGroup1->ItemIndex(), form_->RadioGroup2->ItemIndex(), MeasurementFilePath()},
                {red, green, blue});
    EXPECT_EQ(image.Bitmap(), form_->Image1->Bitmap());
}

TEST_F(PictureAtRatioTest, RenderToolAtTheSameScaleGivesTheWindowsPixels)
{
    QProcess tool;
    tool.start(VASTREL_TOOL_PATH, {"render", "--scale", QString::number(row_.ratio)});
    ASSERT_TRUE(tool.waitForFinished(-1));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QImage rendered = QImage::fromData(tool.readAllStandardOutput(), "PNG");
    ASSERT_EQ(rendered.size(), row_.deviceSize);
    EXPECT_EQ(rendered.convertToFormat(QImage::Format_RGB32), Bitmap());
}
