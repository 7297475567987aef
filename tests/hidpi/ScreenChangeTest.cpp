// Moving the main window between screens of different pixel density redraws the picture for
// the new density. The run needs the three screens of three_screens.json (see CMakeLists.txt).
#include "tests/main/MainWindowFixture.h"
#include "tests/main/PictureProbe.h"

#include "picture/RingGeometry.h"

#include <QGuiApplication>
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
        ASSERT_EQ(form_->windowHandle()->screen()->name(), "standard");
        redraws_ = std::make_unique<QSignalSpy>(form_.get(), &TForm::OnResize);
    }

    void MoveTo(const QString& screenName)
    {
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == screenName) screen = s;
        ASSERT_NE(screen, nullptr);
        form_->move(screen->geometry().topLeft() + QPoint(100, 100));
        QTRY_COMPARE(form_->windowHandle()->screen(), screen);
    }

    void ExpectPictureOfDeviceSize(QSize device)
    {
        ASSERT_EQ(form_->Image1->Bitmap().size(), device);
        ExpectSwatchesWhereTheGeometrySays(form_->Image1->Bitmap(), RingGeometryFor(device.width(), device.height()));
    }

    std::unique_ptr<QSignalSpy> redraws_;
};

} // namespace

TEST_F(ScreenChangeTest, MovingToAScreenOfAnotherRatioRedrawsOnceForIt)
{
    ExpectPictureOfDeviceSize({443, 435});

    MoveTo("dense");
    EXPECT_EQ(redraws_->count(), 1);
    EXPECT_EQ(form_->Image1->size(), QSize(443, 435)); // the layout keeps its size
    ExpectPictureOfDeviceSize({886, 870});

    MoveTo("standard");
    EXPECT_EQ(redraws_->count(), 2);
    ExpectPictureOfDeviceSize({443, 435});
}

TEST_F(ScreenChangeTest, MovingToAScreenOfTheSameRatioDrawsNothing)
{
    MoveTo("dense");
    ASSERT_EQ(redraws_->count(), 1);
    MoveTo("dense-too");
    EXPECT_EQ(redraws_->count(), 1);
    ExpectPictureOfDeviceSize({886, 870});
}
