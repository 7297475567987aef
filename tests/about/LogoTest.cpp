// The logo's pictures as stored with the About window's design.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr QRgb Ground = qRgb(212, 208, 200);

// 'R', 'G' or 'B' for a pixel one channel clearly leads, '-' for anything else.
char HueOf(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > g + 60 && r > b + 60) return 'R';
    if (g > r + 60 && g > b + 60) return 'G';
    if (b > r + 60 && b > g + 60) return 'B';
    return '-';
}

// The hues met along one row, each run of equal hues counted once and the rest left out.
std::string HuesAlong(const QImage& image, int y)
{
    std::string hues;
    for (int x = 0; x < image.width(); ++x) {
        const char hue = HueOf(image.pixel(x, y));
        if (hue != '-' && (hues.empty() || hues.back() != hue)) hues += hue;
    }
    return hues;
}

} // namespace

TEST(Logo, ThreeSlantedBarsRedGreenBlueOnTheWindowGrey)
{
    struct Row { QString path; int scale; };
    for (const Row& row : {Row{VASTREL_ABOUT_DIR "/logo.png", 1}, Row{VASTREL_ABOUT_DIR "/logo@2x.png", 2}}) {
        SCOPED_TRACE(row.path.toStdString());
        const QImage logo(row.path);
        ASSERT_EQ(logo.size(), QSize(65, 51) * row.scale);
        EXPECT_FALSE(logo.hasAlphaChannel());
        EXPECT_EQ(logo.depth(), 32); // read back from a 24-bit picture into Qt's 32-bit form

        const int w = logo.width(), h = logo.height();
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(logo.pixel(corner), Ground);

        for (int y : {h / 4, h / 2, 3 * h / 4}) EXPECT_EQ(HuesAlong(logo, y), "RGB") << "row " << y;

        // Slanted: each bar starts further right at the top than at the bottom.
        auto firstRed = [&](int y) {
            for (int x = 0; x < w; ++x)
                if (HueOf(logo.pixel(x, y)) == 'R') return x;
            return -1;
        };
        EXPECT_GT(firstRed(h / 4), firstRed(3 * h / 4));
    }
}

TEST(Logo, ShadowsAreSoftGrey)
{
    const QImage logo(VASTREL_ABOUT_DIR "/logo.png");
    // Below the bars the ground darkens towards the bars and stays grey (no hue of its own).
    int greyShades = 0;
    for (int x = 0; x < logo.width(); ++x) {
        const QRgb pixel = logo.pixel(x, 44);
        if (pixel == Ground) continue;
        EXPECT_EQ(HueOf(pixel), '-') << "x " << x;
        EXPECT_LT(qGray(pixel), qGray(Ground)) << "x " << x;
        ++greyShades;
    }
    EXPECT_GT(greyShades, 20);
}
