// The five lines: deciphered once at start, placed and sized, shown through code page 1251, and the
// same window coming back on every About... command.
#include "tests/about/AboutTestApplication.h"

#include "main/Main.h"
#include "tests/driver/qt/TextWidth.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/qt/QtAccess.h"

#include <QApplication>
#include <QMainWindow>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace std::string_literals;

namespace {

// Runs what while the next modal window is open, then closes that window.
void WhileModal(std::function<void(QWidget&)> what)
{
    QTimer::singleShot(0, [what] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        what(*window);
        window->close();
    });
}

// A window whose first line deciphers to bytes; its other lines are the program's.
TLabel* FirstLineShowing(const std::string& bytes)
{
    TAboutTexts texts = AboutTexts;
    texts[0] = Enciphered(bytes);
    TForm2* window = CreateAboutWindow(texts);
    const std::vector<TLabel*> lines = LinesOf(*window);
    return lines.empty() ? nullptr : lines[0];
}

// The label's text as the platform would draw it without any accelerator handling.
QImage PlainRendering(const QWidget& label, const QString& text)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(label.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return image;
}

QImage Rendering(QWidget& label)
{
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QWidget* ClientArea(TForm& form)
{
    return static_cast<QMainWindow*>(QtWidget(form))->centralWidget();
}

} // namespace

TEST(AboutLines, FiveDecipheredLinesAtTheirPlacesSizedToTheirText)
{
    struct Row { int left, top; QString text; };
    const Row rows[] = {
        {90, 7, "LCD Vastrel 1.0"},
        {90, 28, "Viewing-angle colour shift"},
        {90, 49, "of liquid-crystal displays"},
        {10, 70, "Изменение цвета ЖК-дисплея с углом обзора"},
        {10, 91, "Copyright © 2026 the LCD Vastrel developers"},
    };
    const std::vector<TLabel*> lines = LinesOf(*Form2);
    ASSERT_EQ(lines.size(), std::size(rows));
    const QFont windowFont = QtWidget(*Form2)->font();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QWidget& line = *QtWidget(*lines[i]);
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(QString::fromStdString(lines[i]->Text()), rows[i].text);
        EXPECT_EQ(line.pos(), QPoint(rows[i].left, rows[i].top));
        EXPECT_EQ(line.height(), 13);
        EXPECT_EQ(line.width(), TextWidth(windowFont, rows[i].text));
        EXPECT_EQ(line.font(), windowFont);
        EXPECT_EQ(line.parentWidget(), ClientArea(*Form2));
        EXPECT_EQ(lines[i]->Parent(), Form2);
        EXPECT_FALSE(line.isHidden());
        EXPECT_LE(line.x() + line.width(), Form2->ClientWidth()); // none of the program's lines is cut
    }
    // The Russian line arrives as code page 1251 bytes.
    EXPECT_EQ(lines[3]->Caption().substr(0, 9), "\xC8\xE7\xEC\xE5\xED\xE5\xED\xE8\xE5");
}

TEST(AboutLines, AboutCommandShowsTheSameWindowModallyWhereTheUserLeftIt)
{
    TForm2* const window = Form2;
    QPoint placeWhenOpened;
    WhileModal([&](QWidget& modal) {
        EXPECT_EQ(&modal, QtWidget(*window));
        placeWhenOpened = modal.pos();
        modal.move(400, 300); // the user drags it away
    });
    Form1->About2->Click();
    EXPECT_EQ(placeWhenOpened, QPoint(295, 192));
    EXPECT_FALSE(window->Showing()); // closing only hides it

    std::size_t linesWhenReopened = 0;
    WhileModal([&](QWidget& modal) {
        placeWhenOpened = modal.pos();
        linesWhenReopened = LinesOf(*window).size();
    });
    Form1->About2->Click();
    EXPECT_EQ(placeWhenOpened, QPoint(400, 300));
    EXPECT_EQ(linesWhenReopened, 5u);
    EXPECT_EQ(Form2, window);
    EXPECT_EQ(LinesOf(*window)[0]->Text(), "LCD Vastrel 1.0");
    QtWidget(*window)->move(295, 192);
}

TEST(AboutLines, AmpersandsAndZeroBytesShowAsThePlatformShowsThem)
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
        TLabel* label = FirstLineShowing(row.bytes);
        ASSERT_NE(label, nullptr);
        QWidget* line = QtWidget(*label);
        const QFontMetrics metrics(line->font());
        EXPECT_EQ(line->width(), TextWidth(line->font(), row.shown));
        EXPECT_EQ(line->height(), 13);

        const QImage shown = Rendering(*line);
        const QImage plain = PlainRendering(*line, row.shown);
        if (row.underlined < 0) {
            EXPECT_EQ(shown, plain);
            continue;
        }
        // Below the baseline, only the underlined character has more ink than in plain text.
        const QRgb ground = line->palette().color(QPalette::Window).rgb();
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

TEST(AboutLines, TextsThatShowNothingKeepTheSetSize)
{
    const std::string texts[] = {
        "",                  // too short to decipher
        "ABCDEF",            // too short
        Enciphered("") + "0", // odd length
        Enciphered(""),      // sixteen digits: deciphers to no character
        Enciphered("\0abc"s), // shown only up to its first byte
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        TAboutTexts about = AboutTexts;
        about[1] = text;
        ClearErrorBoxes();
        TForm2* window = CreateAboutWindow(about);
        const std::vector<TLabel*> lines = LinesOf(*window);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(QtWidget(*lines[1])->geometry(), QRect(90, 28, 300, 21));
        EXPECT_TRUE(lines[1]->Text().empty());
        EXPECT_TRUE(ErrorBoxes().empty());
    }
}

TEST(AboutLines, LineWiderThanTheWindowIsCutAtItsEdge)
{
    const std::string wide(80, '\xC6'); // "Ж", 80 times
    TLabel* label = FirstLineShowing(wide);
    ASSERT_NE(label, nullptr);
    TForm2& window = *static_cast<TForm2*>(label->Owner());
    const QWidget* line = QtWidget(*label);
    EXPECT_EQ(line->height(), 13); // one line, not wrapped
    EXPECT_GT(line->x() + line->width(), window.ClientWidth());
    EXPECT_EQ(QtWidget(window)->size(), QSize(307, 117));

    // The text runs on up to the last column and does not spill into the next line's rows.
    const QImage pixels = ClientPixels(window);
    ASSERT_EQ(pixels.size(), QSize(307, 117));
    auto inkIn = [&](QRect area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) ink += pixels.pixel(x, y) != WindowGrey;
        return ink;
    };
    EXPECT_GT(inkIn(QRect(300, 7, 7, 13)), 0);
    EXPECT_EQ(inkIn(QRect(90, 20, 217, 8)), 0);
}
