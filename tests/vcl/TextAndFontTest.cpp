// What the controls' texts and fonts promise on every backend: captions, menu texts and radio items
// are UTF-8, Bold thickens every text drawn in the font and a change of Bold alone is shown, and a
// label's text and a panel's or a group box's caption are drawn in the font's colour, however the
// font reached the control.
#include "tests/driver/TestDriver.h"
#include "vcl/Forms.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr TColor Ground = RGB(240, 240, 240);
constexpr TColor RedInk = RGB(255, 0, 0);
// The program's own family, whose bold cut every platform has or makes.
const TFont Plain{.Name = "MS Sans Serif", .Size = 12, .PixelHeight = 16, .Bold = false, .Color = clBlack};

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

    enum class TKind { Label, Panel, GroupBox };
    enum class TRoute { OwnFont, FormsFont };
    struct Case {
        const char* name;
        TKind kind;
        TRoute route;
    };
    static constexpr Case Cases[] = {
        {"a label with a font of its own", TKind::Label, TRoute::OwnFont},
        {"a label following the form's font", TKind::Label, TRoute::FormsFont},
        {"a panel's caption in a font of its own", TKind::Panel, TRoute::OwnFont},
        {"a panel's caption following the form's font", TKind::Panel, TRoute::FormsFont},
        {"a group box's caption in a font of its own", TKind::GroupBox, TRoute::OwnFont},
        {"a group box's caption following the form's font", TKind::GroupBox, TRoute::FormsFont},
    };

    // The control showing "Vastrel" in the form's font.
    TControl& AddShowing(TKind kind)
    {
        form_.SetFont(Plain);
        switch (kind) {
        case TKind::Label: {
            auto& label = Add<TLabel>(10, 20);
            label.SetCaption("Vastrel");
            return label;
        }
        case TKind::Panel: {
            auto& panel = AddPanel();
            panel.SetCaption("Vastrel");
            return panel;
        }
        case TKind::GroupBox: break;
        }
        auto& group = Add<TGroupBox>(10, 60);
        group.SetCaption("Vastrel");
        return group;
    }

    void SetFont(TControl& control, TRoute route, const TFont& font)
    {
        if (route == TRoute::OwnFont)
            control.SetFont(font);
        else
            form_.SetFont(font);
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

// Every case shows "Vastrel" in the plain font, its bold cut and the plain font again, on a
// control already on the screen; the bold text has more dark pixels.
TEST_F(ShownForm, BoldThickensEveryTextAndAChangeOfBoldAloneIsShown)
{
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.name);
        TControl& control = AddShowing(row.kind);
        SetFont(control, row.route, With(Plain, false));
        const int regular = Count(Snapshot(control), Dark);
        SetFont(control, row.route, With(Plain, true));
        const int bold = Count(Snapshot(control), Dark);
        EXPECT_GT(regular, 0);
        EXPECT_GT(bold, regular + regular / 20);
        SetFont(control, row.route, With(Plain, false));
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
    EXPECT_GT(Count(target, Dark), regular + regular / 20);
}

// The text's colour is the font's, over the control's own colour.
TEST_F(ShownForm, ALabelsTextAndACaptionAreDrawnInTheirFontsColour)
{
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.name);
        TControl& control = AddShowing(row.kind);
        EXPECT_EQ(Count(Snapshot(control), Red), 0);
        SetFont(control, row.route, With(Plain, false, RedInk));
        EXPECT_GT(Count(Snapshot(control), Red), 20);
        EXPECT_EQ(Count(Snapshot(control), Black), 0) << "no black text left";
        control.SetVisible(false);
    }
}
