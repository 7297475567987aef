// What only the Qt build can show of the About window: the widgets themselves, Qt's own text
// rendering as the reference for the accelerator marks, and Qt's application palette.
#include "tests/about/AboutTestApplication.h"

#include "tests/about/GreyGround.h"
#include "vcl/Label.h"
#include "vcl/qt/QtAccess.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// The label's text as the platform would draw it without any accelerator handling, in the font and
// palette of the window that paints the label.
QImage PlainRendering(const TLabel& label, const QString& text)
{
    const QWidget& window = *QtHostWidget(label);
    QImage image(label.Width(), label.Height(), QImage::Format_RGB32);
    image.fill(window.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(window.font());
    painter.setPen(window.palette().color(QPalette::WindowText));
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return image;
}

QImage Rendering(const TLabel& label)
{
    return QtGrab(label).toImage().convertToFormat(QImage::Format_RGB32);
}

QWidget* ClientArea(TForm& form)
{
    return static_cast<QMainWindow*>(QtWidget(form))->centralWidget();
}

} // namespace

TEST(AboutLinesQt, LinesArePaintedByTheClientAreaInTheWindowsFont)
{
    const QFont windowFont = QtWidget(*Form2)->font();
    for (TLabel* label : LinesOf(*Form2)) {
        EXPECT_EQ(QtWidget(*label), nullptr); // no widget of its own
        EXPECT_EQ(QtFont(label->Font()).resolve(windowFont), windowFont);
        EXPECT_EQ(QtHostWidget(*label), ClientArea(*Form2));
        EXPECT_TRUE(label->Visible());
    }
}

TEST(AboutLinesQt, AmpersandsAndZeroBytesShowAsThePlatformShowsThem)
{
    struct Row {
        std::string bytes;
        QString shown;  // the characters on the screen
        int underlined; // which of them is underlined, -1 for none
    };
    const Row rows[] = {
        {"&Vastrel", "Vastrel", 0},
        {"Vas&trel", "Vastrel", 3},
        {"A&&B", "A&B", -1},
        {"&&&B", "&B", 1}, // "&&" shows "&", and the next mark underlines B
        {"Vast\0r&el"s, "Vast", -1},
        {"\xC6\xCA&", "ЖК", -1}, // a last "&" shows nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown.toStdString());
        TAboutTexts texts = AboutTexts;
        texts[0] = Enciphered(row.bytes);
        const std::vector<TLabel*> lines = LinesOf(*CreateAboutWindow(texts));
        ASSERT_FALSE(lines.empty());
        const TLabel& line = *lines[0];
        const QFontMetrics metrics(QtHostWidget(line)->font());

        const QImage shown = Rendering(line);
        const QImage plain = PlainRendering(line, row.shown);
        if (row.underlined < 0) {
            EXPECT_EQ(shown, plain);
            continue;
        }
        // Below the baseline, only the underlined character has more ink than in plain text.
        const QRgb ground = QtHostWidget(line)->palette().color(QPalette::Window).rgb();
        auto inkBelowBaseline = [&](const QImage& image, int character) {
            const int left = metrics.horizontalAdvance(row.shown.left(character));
            const int right = metrics.horizontalAdvance(row.shown.left(character + 1));
            int ink = 0;
            for (int y = metrics.ascent(); y < image.height(); ++y)
                for (int x = left; x < right && x < image.width(); ++x)
                    ink += image.pixel(x, y) != ground;
            return ink;
        };
        for (int character = 0; character < row.shown.size(); ++character) {
            const int extra = inkBelowBaseline(shown, character) - inkBelowBaseline(plain, character);
            if (character == row.underlined)
                EXPECT_GE(extra, metrics.horizontalAdvance(row.shown[character]) - 2) << "character " << character;
            else
                EXPECT_LE(extra, 1) << "character " << character; // an underline's antialiased end
        }
    }
}

TEST(AboutWindowQt, GroundStaysGreyUnderAGarishColourScheme)
{
    const QPalette systemColours = QApplication::palette();
    QPalette garish = systemColours;
    garish.setColor(QPalette::Window, Qt::magenta);
    garish.setColor(QPalette::Button, Qt::cyan);
    QApplication::setPalette(garish);
    ExpectGreyGround(ClientPixels(*Form2));
    QApplication::setPalette(systemColours);
}
