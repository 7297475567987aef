// The About window as the program creates it at start: frame, place, font, colour and logo.
#include "tests/about/AboutTestApplication.h"

#include "vcl/Image.h"
#include "vcl/qt/QtAccess.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

TEST(AboutWindow, IsCreatedHiddenAtItsDesignedPlaceAndSize)
{
    ASSERT_NE(Form2, nullptr);
    const QWidget* window = QtWidget(*Form2);
    EXPECT_EQ(window->windowTitle(), "About");
    EXPECT_FALSE(Form2->Showing());
    EXPECT_EQ(window->pos(), QPoint(295, 192));
    EXPECT_EQ(Form2->ClientWidth(), 307);
    EXPECT_EQ(Form2->ClientHeight(), 117);
    EXPECT_EQ(window->size(), QSize(307, 117)); // no menu bar above the client area
}

TEST(AboutWindow, HasASingleBorderWithOnlySystemMenuAndCloseButton)
{
    QWidget* window = QtWidget(*Form2);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    window->resize(500, 300);
    EXPECT_EQ(window->size(), QSize(307, 117));
}

TEST(AboutWindow, WritesInTahomaElevenPixelsHighWithThirteenPixelLines)
{
    const QFont font = QtWidget(*Form2)->font();
    EXPECT_EQ(font.family(), "Tahoma");
    EXPECT_EQ(font.pixelSize(), 11); // 8 points at 96 pixels per inch, whatever the screen's setting
    EXPECT_FALSE(font.bold() || font.italic() || font.underline());
    EXPECT_EQ(QFontMetrics(font).height(), 13);
}

TEST(AboutWindow, GroundStaysGreyUnderAnyColourScheme)
{
    const QPalette systemColours = QApplication::palette();
    QPalette garish = systemColours;
    garish.setColor(QPalette::Window, Qt::magenta);
    garish.setColor(QPalette::Button, Qt::cyan);

    for (const QPalette& scheme : {systemColours, garish}) {
        QApplication::setPalette(scheme);
        const QImage pixels = ClientPixels(*Form2);
        ASSERT_EQ(pixels.size(), QSize(307, 117));
        for (const QPoint corner : {QPoint(0, 0), QPoint(306, 0), QPoint(0, 116), QPoint(306, 116)})
            EXPECT_EQ(pixels.pixel(corner), WindowGrey) << corner.x() << "," << corner.y();
        // Between the logo and the lines, and at the right end of the first line's label.
        EXPECT_EQ(pixels.pixel(80, 30), WindowGrey);
        EXPECT_EQ(pixels.pixel(300, 8), WindowGrey);
    }
    QApplication::setPalette(systemColours);
}

TEST(AboutWindow, ShowsTheLogoUnscaledAtEightEight)
{
    const QImage logo = QImage(VASTREL_ABOUT_DIR "/logo.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(logo.size(), QSize(65, 51));
    EXPECT_EQ(QtWidget(*Form2->Image1)->geometry(), QRect(8, 8, 65, 51));

    const QImage pixels = ClientPixels(*Form2);
    EXPECT_EQ(pixels.copy(8, 8, 65, 51), logo);
    // The logo's ground blends with the window around it.
    EXPECT_EQ(pixels.pixel(7, 7), WindowGrey);
    EXPECT_EQ(pixels.pixel(8, 8), WindowGrey);
}
