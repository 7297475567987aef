// The measured disc and the readouts, end to end on the real window. This program lives in a
// folder of its own, so the measurement file beside it is the test's to write and remove.
#include "MainWindowFixture.h"

#include "picture/GradationLevels.h"
#include "picture/RingGeometry.h"
#include "vcl/Paths.h"

#include <QRadioButton>

#include <filesystem>
#include <fstream>

namespace {

const std::string ExampleFile =
    "[R]\n150_gradation_0_degree=140\n"
    "[G]\n255_gradation_0_degree=245\n"
    "[B]\n50_gradation_0_degree=60\n";

class MeasuredDiscTest : public OwnMeasurementFileTest {
protected:
    void Choose(TRadioGroup* group, int index) { QTest::mouseClick(group->Button(index), Qt::LeftButton); }

    QStringList Readouts() const
    {
        return {form_->Panel9->caption(), form_->Panel10->caption(), form_->Panel11->caption()};
    }
    QRgb DiscCentre() const
    {
        const TRingGeometry g = RingGeometryFor(form_->Image1->width(), form_->Image1->height());
        return PixelAt(g.CenterX, g.CenterY);
    }
};

} // namespace

TEST_F(MeasuredDiscTest, WithoutAFileEveryPairAndAngleIsLightGrey)
{
    ShowAndWait();
    for (int pair = 0; pair < PairCount; ++pair) {
        for (int angle = 0; angle < AngleCount; ++angle) {
            form_->RadioGroup1->setItemIndex(pair);
            form_->RadioGroup2->setItemIndex(angle);
            form_->Resize();
            EXPECT_EQ(DiscCentre(), qRgb(200, 200, 200) & 0xFFFFFF) << "pair " << pair << " angle " << angle;
            EXPECT_EQ(Readouts(), QStringList({"200", "200", "200"}));
        }
    }
}

TEST_F(MeasuredDiscTest, ThePairPicksOneLevelPerChannel)
{
    WriteMeasurementFile(ExampleFile);
    ShowAndWait();
    EXPECT_EQ(DiscCentre(), qRgb(140, 245, 60) & 0xFFFFFF);
    EXPECT_EQ(Readouts(), QStringList({"140", "245", "60"}));

    Choose(form_->RadioGroup1, 1); // " green-cian": R50, G255, B150
    EXPECT_EQ(DiscCentre(), qRgb(200, 245, 200) & 0xFFFFFF);
    EXPECT_EQ(Readouts(), QStringList({"200", "245", "200"}));
}

TEST_F(MeasuredDiscTest, LevelsOutsideTheByteAreWrapped)
{
    WriteMeasurementFile("[R]\n150_gradation_20_degree=300\n[G]\n255_gradation_20_degree=-1\n"
                         "[B]\n50_gradation_20_degree=$FF\n");
    ShowAndWait();
    Choose(form_->RadioGroup2, 2);
    EXPECT_EQ(Readouts(), QStringList({"44", "255", "255"}));
}

TEST_F(MeasuredDiscTest, AnEditShowsAtTheNextSelectionChange)
{
    WriteMeasurementFile(ExampleFile);
    ShowAndWait();
    WriteMeasurementFile("[r]\n150_GRADATION_10_DEGREE = 17\n");
    Choose(form_->RadioGroup2, 1);
    EXPECT_EQ(Readouts(), QStringList({"17", "200", "200"}));
    EXPECT_EQ(DiscCentre(), qRgb(17, 200, 200) & 0xFFFFFF);

    std::filesystem::remove(MeasurementFilePath());
    form_->resize(form_->size() + QSize(10, 10));
    QTest::qWait(0);
    EXPECT_EQ(Readouts(), QStringList({"200", "200", "200"}));
}

TEST_F(MeasuredDiscTest, DiscFillsItsBoundingSquareWithoutOutline)
{
    WriteMeasurementFile(ExampleFile);
    ShowAndWait();
    ASSERT_EQ(form_->Image1->size(), QSize(443, 435));
    const QRgb disc = qRgb(140, 245, 60) & 0xFFFFFF, white = 0xFFFFFF;
    // Bounding rectangle 102, 98 to 342, 338: the disc touches its four sides.
    EXPECT_EQ(PixelAt(104, 218), disc);
    EXPECT_EQ(PixelAt(340, 218), disc);
    EXPECT_EQ(PixelAt(222, 100), disc);
    EXPECT_EQ(PixelAt(222, 336), disc);
    EXPECT_EQ(PixelAt(100, 218), white);
    EXPECT_EQ(PixelAt(344, 218), white);
    EXPECT_EQ(PixelAt(222, 96), white);
    EXPECT_EQ(PixelAt(222, 340), white);
    EXPECT_EQ(PixelAt(110, 110), white); // the corner of the square lies outside the circle
}

TEST_F(MeasuredDiscTest, ASelectionChangeRedrawsTheRingIdentically)
{
    WriteMeasurementFile(ExampleFile);
    ShowAndWait();
    const QImage before = form_->Image1->Bitmap().copy();
    Choose(form_->RadioGroup1, 3);
    Choose(form_->RadioGroup2, 5);
    const QImage after = form_->Image1->Bitmap();
    ASSERT_EQ(before.size(), after.size());

    const TRingGeometry g = RingGeometryFor(before.width(), before.height());
    int differences = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const int dx = x - g.CenterX, dy = y - g.CenterY;
            const bool inDisc = dx * dx + dy * dy <= (g.DiscRadius + 2) * (g.DiscRadius + 2);
            if (!inDisc && before.pixel(x, y) != after.pixel(x, y)) ++differences;
        }
    EXPECT_EQ(differences, 0);
    EXPECT_NE(before.pixel(g.CenterX, g.CenterY), after.pixel(g.CenterX, g.CenterY));
}
