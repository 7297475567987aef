// Run-time labels: who frees them, where they show, and how they follow their parent's font.
#include "tests/support/TextWidth.h"
#include "vcl/Forms.h"
#include "vcl/Label.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPointer>

namespace {

// A form with a client area, as forms built from a description have.
std::unique_ptr<TForm> FormWithClientArea()
{
    auto form = std::make_unique<TForm>();
    form->setCentralWidget(new QWidget);
    return form;
}

} // namespace

TEST(Label, OwnerFreesItWithOrWithoutAParent)
{
    auto form = FormWithClientArea();
    QPointer<TLabel> shown = new TLabel(form.get());
    shown->SetParent(form.get());
    QPointer<TLabel> neverShown = new TLabel(form.get());
    form.reset();
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(neverShown.isNull());
}

TEST(Label, OnAFormItShowsInTheClientAreaWithTheFormsFontAndColour)
{
    auto form = FormWithClientArea();
    QFont font("Tahoma");
    font.setPixelSize(11);
    form->setFont(font);
    form->setColor(RGB(212, 208, 200));

    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    EXPECT_EQ(label->parentWidget(), form->ClientArea());
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->font(), font);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(212, 208, 200));
}

TEST(Label, SizesItselfToItsTextAndFollowsTheParentsFont)
{
    auto form = FormWithClientArea();
    QFont small("DejaVu Sans");
    small.setPixelSize(11);
    form->setFont(small);
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->setLeft(10);
    label->setTop(20);
    label->setHeight(21);
    label->setWidth(300);

    label->setCaption("");
    EXPECT_EQ(label->geometry(), QRect(10, 20, 300, 21));

    label->setCaption("Vastrel");
    EXPECT_EQ(label->geometry(), QRect(10, 20, TextWidth(small, "Vastrel"), QFontMetrics(small).height()));

    QFont large = small;
    large.setPixelSize(22);
    form->setFont(large);
    EXPECT_EQ(label->size(), QSize(TextWidth(large, "Vastrel"), QFontMetrics(large).height()));
}
