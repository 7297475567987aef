// The logo on a screen of two device pixels per pixel.
#include "tests/about/AboutTestApplication.h"

#include "vcl/Image.h"
#include "vcl/qt/QtAccess.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <QtGlobal>

// Set before main() makes the application, which reads it once.
[[maybe_unused]] static const bool twoDevicePixelsPerPixel = qputenv("QT_SCALE_FACTOR", "2");

TEST(HighDensityLogo, IsDrawnFromTheDoubleSizePicturePixelForPixel)
{
    ASSERT_EQ(QtWidget(*Form2)->devicePixelRatioF(), 2.0);
    const QPixmap shown = QtGrab(*Form2->Image1);
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(65, 51));
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
              QImage(VASTREL_ABOUT_DIR "/logo@2x.png").convertToFormat(QImage::Format_RGB32));
}
