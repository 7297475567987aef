// Moving the main window between screens of different pixel density redraws the picture for
// the new density. The run needs the three screens of three_screens.json (see CMakeLists.txt).
#include "tests/main/MainWindowFixture.h"
#include "tests/main/PictureProbe.h"

#include "picture/RingGeometry.h"
#include "tests/driver/EventCounter.h"
#include "vcl/qt/QtAccess.h"

#include <QGuiApplication>
#include <QTest>
#include <QScreen>
#include <QWindow>

namespace {

class ScreenChangeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 3)
            << "needs QT_QPA_PLATFORM=offscreen:configfile=<tests/hidpi/three_screens.json>";
        MainWindowTest::SetUp();
        ShowAndWait();
        ASSERT_EQ(QtWidget(*form_)->windowHandle()->screen()->name(), "standard");
        redraws_ = std::make_unique<TEventCounter>(form_->OnResize);
    }
    // The counter listens to the form's event, so it goes first.
    void TearDown() override
    {
        redraws_.reset();
        MainWindowTest::TearDown();
    }

    void MoveTo(const QString& screenName)
    {
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == screenName) screen = s;
        ASSERT_NE(screen, nullptr);
        QWidget* window = QtWidget(*form_);
        window->move(screen->geometry().topLeft() + QPoint(100, 100));
        QTRY_COMPARE(window->windowHandle()->screen(), screen);
    }

    void ExpectPictureOfDeviceSize(TSize device)
    {
        ASSERT_EQ(PictureSize(), device);
        ExpectSwatchesWhereTheGeometrySays(form_->Image1->Bitmap(), RingGeometryFor(device.Width, device.Height));
    }

    std::unique_ptr<TEventCounter> redraws_;
};

} // namespace

TEST_F(ScreenChangeTest, MovingToAScreenOfAnotherRatioRedrawsOnceForIt)
{
    ExpectPictureOfDeviceSize({443, 435});

    MoveTo("dense");
    EXPECT_EQ(redraws_->Count(), 1);
    EXPECT_EQ(ImageSize(), (TSize{443, 435})); // the layout keeps its size
    ExpectPictureOfDeviceSize({886, 870});

    MoveTo("standard");
    EXPECT_EQ(redraws_->Count(), 2);
    ExpectPictureOfDeviceSize({443, 435});
}

TEST_F(ScreenChangeTest, MovingToAScreenOfTheSameRatioDrawsNothing)
{
    MoveTo("dense");
    ASSERT_EQ(redraws_->Count(), 1);
    MoveTo("dense-too");
    EXPECT_EQ(redraws_->Count(), 1);
    ExpectPictureOfDeviceSize({886, 870});
}
