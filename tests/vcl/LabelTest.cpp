// Run-time labels: who frees them, where they show, how they follow their parent's font and when
// they measure their text.
#include "tests/driver/TestDriver.h"
#include "tests/driver/qt/TextWidth.h"
#include "vcl/Forms.h"
#include "vcl/Label.h"
#include "vcl/qt/QtAccess.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMainWindow>

#include <functional>

namespace {

QWidget* ClientArea(TForm& form)
{
    return static_cast<QMainWindow*>(QtWidget(form))->centralWidget();
}

} // namespace

TEST(Label, OwnerFreesItWithOrWithoutAParentAndItMakesNoWidget)
{
    auto form = std::make_unique<TForm>();
    const int widgetsBefore = static_cast<int>(QtWidget(*form)->findChildren<QWidget*>().size());
    auto* shown = new TLabel(form.get());
    shown->SetParent(form.get());
    auto* neverShown = new TLabel(form.get());
    EXPECT_EQ(QtWidget(*shown), nullptr);
    EXPECT_EQ(QtWidget(*neverShown), nullptr);
    EXPECT_EQ(QtWidget(*form)->findChildren<QWidget*>().size(), widgetsBefore);
    EXPECT_EQ(form->Components().size(), 2u);
    form.reset(); // AddressSanitizer's leak check holds the freeing
}

TEST(Label, OnAFormItShowsInTheClientAreaWithTheFormsFontAndColour)
{
    auto form = std::make_unique<TForm>();
    form->SetFont(TFont{.Name = "Tahoma", .Size = 8, .PixelHeight = 11});
    form->SetColor(RGB(212, 208, 200));

    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    EXPECT_EQ(QtHostWidget(*label), ClientArea(*form));
    EXPECT_TRUE(label->Visible());
    const QFont font = QtWidget(*form)->font();
    EXPECT_EQ(ShownFont(*label).Name, font.family().toStdString());
    EXPECT_EQ(ShownFont(*label).PixelHeight, 11);
    EXPECT_EQ(QtHostWidget(*label)->palette().color(QPalette::Window), QColor(212, 208, 200));
    EXPECT_EQ(label->Font(), form->Font());
}

TEST(Label, SizesItselfToItsTextAndFollowsTheParentsFont)
{
    auto form = std::make_unique<TForm>();
    form->SetFont(TFont{.Name = "DejaVu Sans", .Size = 8, .PixelHeight = 11});
    const QFont small = QtWidget(*form)->font();
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetLeft(10);
    label->SetTop(20);
    label->SetHeight(21);
    label->SetWidth(300);

    label->SetCaption("");
    EXPECT_EQ(label->BoundsRect(), Bounds(10, 20, 300, 21));

    label->SetCaption("Vastrel");
    EXPECT_EQ(label->BoundsRect(), Bounds(10, 20, TextWidth(small, "Vastrel"), QFontMetrics(small).height()));
    EXPECT_EQ(ShownBounds(*label), Bounds(10, 20, TextWidth(small, "Vastrel"), QFontMetrics(small).height()));

    form->SetFont(TFont{.Name = "DejaVu Sans", .Size = 8, .PixelHeight = 22});
    const QFont large = QtWidget(*form)->font();
    EXPECT_EQ(label->Width(), TextWidth(large, "Vastrel"));
    EXPECT_EQ(label->Height(), QFontMetrics(large).height());
}

TEST(Label, MeasuresItsTextWhenTheSizeIsNeededNotWhenGivenIt)
{
    auto form = std::make_unique<TForm>();
    form->SetBounds(0, 0, 200, 100);
    form->SetFont(TFont{.Name = "DejaVu Sans", .Size = 8, .PixelHeight = 11});
    form->DoCreate();
    const QFont font = QtWidget(*form)->font();
    const TRect sized = Bounds(10, 20, TextWidth(font, "Vastrel"), QFontMetrics(font).height());

    struct Row {
        const char* need;
        std::function<void(TLabel&)> needIt;
    };
    const Row rows[] = {
        {"asked for", [](TLabel& label) { label.Width(); }},
        {"the window shown", [&](TLabel&) { form->Show(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.need);
        auto* label = new TLabel(form.get());
        label->SetParent(form.get());
        label->SetBounds(10, 20, 300, 21);
        label->SetCaption("Vastrel");
        EXPECT_EQ(ShownBounds(*label), Bounds(10, 20, 300, 21)); // not measured yet
        row.needIt(*label);
        EXPECT_EQ(ShownBounds(*label), sized);
    }

    // On a window on the screen, a new text is measured at once.
    ASSERT_TRUE(form->Showing());
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(10, 20, 300, 21);
    label->SetCaption("Vastrel");
    EXPECT_EQ(ShownBounds(*label), sized);
    form->Close();
}
