// What the controls' texts and fonts promise on every backend: captions, menu texts and radio items
// are UTF-8, Bold thickens every text drawn in the font and a change of Bold alone is shown, and a
// label's or a panel's text is drawn in its font's colour, however the font reached the control.
#include "tests/driver/TestDriver.h"
#include "vcl/Forms.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr TColor Ground = RGB(240, 240, 240);
constexpr TColor RedInk = RGB(255, 0, 0);
const TFont Plain{.Name = "Tahoma", .Size = 12, .PixelHeight = 16, .Bold = false, .Color = clBlack};

TFont With(TFont font, bool bold, TColor color = clBlack)
{
    font.Bold = bold;
    font.Color = color;
    return font;
}

// ASCII, Latin with umlauts and a Greek letter, Cyrillic: one, two and two bytes a character.
const std::string Texts[] = {"Vastrel", "Größe Ω", "Привет"};

bool Dark(TColor pixel)
{
    return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 300;
}

bool Black(TColor pixel)
{
    return GetRValue(pixel) < 100 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100;
}

bool Red(TColor pixel)
{
    return GetRValue(pixel) > 160 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100;
}

int Count(const TBitmap& pixels, bool (*which)(TColor))
{
    int count = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) count += which(pixels.Pixel(x, y));
    return count;
}

// From the first column with a dark pixel among the rows to the last: the drawn width of black text.
int InkWidth(const TBitmap& pixels, int rows)
{
    int first = pixels.Width();
    int last = -1;
    for (int y = 0; y < rows && y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            if (Dark(pixels.Pixel(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < first ? 0 : last - first + 1;
}

// The glyphs' ink lies within the text's advance, short of it by the first and the last glyph's
// bearings, a few pixels.
void ExpectDrawnAsMeasured(int inkWidth, int textWidth, const char* control)
{
    EXPECT_LE(inkWidth, textWidth + 1) << control;
    EXPECT_GE(inkWidth, textWidth * 9 / 10) << control;
}

// A form on the screen in the plain font on a light ground, for the controls under test.
class ShownForm : public testing::Test {
protected:
    void SetUp() override
    {
        form_.SetBounds(0, 0, 360, 200);
        form_.SetFont(Plain);
        form_.SetColor(Ground);
        form_.DoCreate();
        ASSERT_TRUE(ShowAndWait(form_));
    }
    void TearDown() override { form_.Close(); }

    template <class Control>
    Control& Add(int top, int height)
    {
        auto* control = new Control(&form_);
        control->SetParent(&form_);
        control->SetBounds(10, top, 320, height);
        return *control;
    }

    TPanel& AddPanel()
    {
        auto& panel = Add<TPanel>(10, 40);
        panel.SetBevelOuter(TBevelCut::bvNone);
        panel.SetColor(Ground);
        return panel;
    }

    TForm form_;
};

} // namespace

TEST(Texts, AFormsTitleAndMenuShowTheirUtf8)
{
    for (const std::string& text : Texts) {
        SCOPED_TRACE(text);
        TForm form;
        auto* menu = new TMainMenu(&form);
        auto* bar = new TMenuItem(menu);
        bar->SetCaption("&" + text);
        menu->Add(bar);
        for (const std::string& caption : {"&1 " + text, std::string("-"), "&2 " + text}) {
            auto* item = new TMenuItem(menu);
            item->SetCaption(caption);
            bar->Add(item);
        }
        bar->Items().front()->SetShortCut(scCtrl | 'Q');
        form.SetMenu(menu);
        form.SetCaption(text);
        form.DoCreate();

        EXPECT_EQ(ShownCaption(form), text);
        EXPECT_EQ(ShownMenuTexts(form), (std::vector<std::string>{"&" + text, "&1 " + text, "&2 " + text}));
    }
}

TEST_F(ShownForm, RadioItemsShowTheirUtf8)
{
    auto& group = Add<TRadioGroup>(10, 120);
    for (const std::string& text : Texts) {
        group.SetItems({text, "&" + text});
        EXPECT_EQ(ShownItemText(group, 0), text);
        EXPECT_EQ(ShownItemText(group, 1), "&" + text);
    }
}

// A panel or a group box draws its caption itself: the text drawn is as wide as the UTF-8 measured
// in the control's font (read as single bytes each, it would be far wider).
TEST_F(ShownForm, PanelAndGroupBoxCaptionsAreDrawnFromTheirUtf8)
{
    auto& panel = AddPanel();
    auto& group = Add<TGroupBox>(60, 60);
    for (const std::string& text : Texts) {
        SCOPED_TRACE(text);
        panel.SetCaption(text);
        group.SetCaption(text);
        ExpectDrawnAsMeasured(InkWidth(Snapshot(panel), panel.Height()), TextWidth(panel, text), "panel");
        ExpectDrawnAsMeasured(InkWidth(Snapshot(group), ShownFont(group).LineHeight), TextWidth(group, text), "group box");
    }
}

// Each row shows "Vastrel" in the plain font or its bold cut, on a control already on the screen,
// by the route the row names; the bold text has more dark pixels.
TEST_F(ShownForm, BoldThickensEveryTextAndAChangeOfBoldAloneIsShown)
{
    struct Row {
        const char* route;
        std::function<TControl&()> make;
        std::function<void(TControl&, bool bold)> setBold;
    };
    const Row rows[] = {
        {"a label's own font",
         [&]() -> TControl& {
             auto& label = Add<TLabel>(10, 20);
             label.SetCaption("Vastrel");
             return label;
         },
         [](TControl& label, bool bold) { label.SetFont(With(Plain, bold)); }},
        {"a label following the form's font",
         [&]() -> TControl& {
             auto& label = Add<TLabel>(10, 20);
             label.SetCaption("Vastrel");
             return label;
         },
         [&](TControl&, bool bold) { form_.SetFont(With(Plain, bold)); }},
        {"a panel's caption",
         [&]() -> TControl& {
             auto& panel = AddPanel();
             panel.SetCaption("Vastrel");
             return panel;
         },
         [](TControl& panel, bool bold) { panel.SetFont(With(Plain, bold)); }},
        {"a panel's caption following the form's font",
         [&]() -> TControl& {
             auto& panel = AddPanel();
             panel.SetCaption("Vastrel");
             return panel;
         },
         [&](TControl&, bool bold) { form_.SetFont(With(Plain, bold)); }},
        {"a group box's caption",
         [&]() -> TControl& {
             auto& group = Add<TGroupBox>(10, 60);
             group.SetCaption("Vastrel");
             return group;
         },
         [](TControl& group, bool bold) { group.SetFont(With(Plain, bold)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.route);
        TControl& control = row.make();
        row.setBold(control, false);
        const int regular = Count(Snapshot(control), Dark);
        row.setBold(control, true);
        const int bold = Count(Snapshot(control), Dark);
        EXPECT_GT(regular, 0);
        EXPECT_GT(bold, regular * 11 / 10);
        row.setBold(control, false);
        EXPECT_EQ(Count(Snapshot(control), Dark), regular) << "back to the regular cut";
        control.SetVisible(false);
    }
}

TEST(CanvasBold, ThickensTheTextAndAChangeOfBoldAloneIsDrawn)
{
    TBitmap target(200, 40, clWhite);
    TCanvas canvas(target, [] {});
    canvas.Font = Plain;
    canvas.TextOut(10, 10, "Vastrel");
    const int regular = Count(target, Dark);
    target.Refill(clWhite);
    canvas.Font.Bold = true;
    canvas.TextOut(10, 10, "Vastrel");
    EXPECT_GT(regular, 0);
    EXPECT_GT(Count(target, Dark), regular * 11 / 10);
}

// The text's colour is the font's, over the control's own colour, whether the control has a font
// of its own or follows its parent's.
TEST_F(ShownForm, ALabelsAndAPanelsTextAreDrawnInTheirFontsColour)
{
    struct Row {
        const char* route;
        std::function<TControl&()> make;
        bool ownFont;
    };
    const Row rows[] = {
        {"a label's own font", [&]() -> TControl& { auto& label = Add<TLabel>(10, 20); label.SetCaption("Vastrel"); return label; }, true},
        {"a label following the form's font", [&]() -> TControl& { auto& label = Add<TLabel>(10, 20); label.SetCaption("Vastrel"); return label; }, false},
        {"a panel's own font", [&]() -> TControl& { auto& panel = AddPanel(); panel.SetCaption("Vastrel"); return panel; }, true},
        {"a panel following the form's font", [&]() -> TControl& { auto& panel = AddPanel(); panel.SetCaption("Vastrel"); return panel; }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.route);
        TControl& control = row.make();
        EXPECT_EQ(Count(Snapshot(control), Red), 0);
        if (row.ownFont)
            control.SetFont(With(Plain, false, RedInk));
        else
            form_.SetFont(With(Plain, false, RedInk));
        EXPECT_GT(Count(Snapshot(control), Red), 20);
        EXPECT_EQ(Count(Snapshot(control), Black), 0) << "no black text left";
        form_.SetFont(Plain);
        control.SetVisible(false);
    }
}
