// The application icon: the committed pictures are what the generator draws, the .ico file holds
// the four window sizes as 32-bit pictures with transparency, the picture shows a grey monitor
// with a hue wheel fading to white, and both windows carry it.
#include "about/About.h"
#include "main/Main.h"
#include "tools/icon/MonitorIcon.h"
#include "vcl/qt/QtAccess.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QWidget>
#include <QImageReader>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <cstdlib>
#include <set>
#include <string>

namespace {

const QString IconFolder = QStringLiteral(VASTREL_ICON_DIR);
const int CommittedSizes[] = {16, 24, 32, 48, 64, 128, 256};
const int WindowSizes[] = {48, 32, 24, 16}; // in the order of the .ico file

// The largest difference of any channel of any pixel, as shown: with the colour weighted by the
// alpha (readers and icons hold it so, and the colour of an almost transparent pixel hardly shows).
// The generator's floating point may round a channel differently on another compiler, so against
// the generator a difference of 1 counts as the same picture.
int LargestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 256;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

QImage Committed(int size)
{
    return QImage(IconFolder + QStringLiteral("/vastrel-%1.png").arg(size));
}

TEST(IconFiles, TheCommittedPicturesAreTheGeneratorsOutput)
{
    for (const int size : CommittedSizes) {
        SCOPED_TRACE(size);
        const QImage picture = Committed(size);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(size, size));
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_LE(LargestDifference(picture, DrawMonitorIcon(size)), 1) << "run vastrel-icon icons/ to remake them";
    }
}

TEST(IconFiles, CornersAreTransparentAndTheMonitorOpaque)
{
    for (const int size : CommittedSizes) {
        SCOPED_TRACE(size);
        const QImage picture = Committed(size);
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
            EXPECT_EQ(qAlpha(picture.pixel(corner)), 0) << corner.x() << "," << corner.y();
        }
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size * 20 / 48)), 255);
    }
}

std::uint16_t Word(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(data.constData() + at);
}

std::uint32_t Long(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(data.constData() + at);
}

TEST(IconFiles, TheIcoFileHoldsTheFourWindowSizesAs32BitPictures)
{
    QFile file(IconFolder + QStringLiteral("/vastrel.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    ASSERT_GE(data.size(), 6 + 4 * 16);
    EXPECT_EQ(Word(data, 0), 0);
    EXPECT_EQ(Word(data, 2), 1); // an icon, not a cursor
    ASSERT_EQ(Word(data, 4), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(WindowSizes[i]);
        const qsizetype entry = 6 + 16 * i;
        EXPECT_EQ(quint8(data[entry]), WindowSizes[i]);
        EXPECT_EQ(quint8(data[entry + 1]), WindowSizes[i]);
        EXPECT_EQ(Word(data, entry + 6), 32);
        const std::uint32_t length = Long(data, entry + 8), offset = Long(data, entry + 12);
        ASSERT_LE(qsizetype(offset) + qsizetype(length), data.size());
        EXPECT_EQ(Long(data, offset), 40u);                           // bitmap header
        EXPECT_EQ(Long(data, offset + 4), std::uint32_t(WindowSizes[i]));     // width
        EXPECT_EQ(Long(data, offset + 8), std::uint32_t(2 * WindowSizes[i])); // colour and mask rows
        EXPECT_EQ(Word(data, offset + 14), 32);                       // bits per pixel
    }
}

TEST(IconFiles, AnIcoReaderFindsTheCommittedPicturesInIt)
{
    QImageReader reader(IconFolder + QStringLiteral("/vastrel.ico"), "ico");
    ASSERT_EQ(reader.imageCount(), 4);
    std::set<int> found;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
        SCOPED_TRACE(picture.width());
        found.insert(picture.width());
        EXPECT_EQ(LargestDifference(picture, Committed(picture.width())), 0);
    }
    EXPECT_EQ(found, (std::set<int>{16, 24, 32, 48}));
}

TEST(IconPicture, AGreyMonitorWithAHueWheelFadingToWhite)
{
    const QImage picture = DrawMonitorIcon(48);
    const QRgb bezel = picture.pixel(24, 5);
    EXPECT_TRUE(qRed(bezel) == qGreen(bezel) && qGreen(bezel) == qBlue(bezel)) << "bezel not grey";
    const QRgb stand = picture.pixel(24, 38);
    EXPECT_TRUE(qRed(stand) == qGreen(stand) && qGreen(stand) == qBlue(stand)) << "stand not grey";

    // Around the screen's centre every sixth of the wheel shows, strongly coloured.
    std::set<int> sextants;
    for (int step = 0; step < 36; ++step) {
        const double angle = step * 10.0 * std::numbers::pi / 180.0;
        const QColor colour = picture.pixelColor(24 + int(std::lround(5 * std::cos(angle))), 20 - int(std::lround(5 * std::sin(angle))));
        EXPECT_GT(colour.hsvSaturation(), 150) << step * 10 << " degrees";
        sextants.insert(colour.hsvHue() / 60);
    }
    EXPECT_EQ(sextants.size(), 6u);

    // Towards the screen's corner it is almost white.
    const QRgb corner = picture.pixel(6, 9);
    EXPECT_GT(std::min({qRed(corner), qGreen(corner), qBlue(corner)}), 200);
}

TEST(WindowIcon, BothWindowsShowTheIconInTheFourSizes)
{
    TApplication application;
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);

    for (const TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
        SCOPED_TRACE(form == Form1 ? "main window" : "About window");
        const QIcon icon = QtWidget(*form)->windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : WindowSizes) {
            EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
            EXPECT_EQ(LargestDifference(icon.pixmap(size, size).toImage(), Committed(size)), 0) << size;
        }
    }
}

} // namespace
