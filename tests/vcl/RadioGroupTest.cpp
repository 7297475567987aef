// The radio group's rules that hold on every backend: the program's selection raises nothing,
// and the items share the height below the caption in equal rows.
#include "tests/driver/EventCounter.h"
#include "tests/driver/TestDriver.h"
#include "vcl/Forms.h"
#include "vcl/RadioGroup.h"

#include <gtest/gtest.h>

TEST(RadioGroup, ASelectionSetByTheProgramRaisesNothing)
{
    TForm form;
    auto* group = new TRadioGroup(&form);
    group->SetParent(&form);
    const TEventCounter clicks(group->OnClick);
    group->SetItemIndex(2); // before the items: it takes effect when they arrive
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItems({"a", "b", "c"});
    EXPECT_EQ(group->ItemIndex(), 2);
    group->SetItemIndex(0);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(clicks.Count(), 0);

    group->UserSelected(0); // the selected item again
    EXPECT_EQ(clicks.Count(), 0);
    group->UserSelected(1);
    EXPECT_EQ(clicks.Count(), 1);
    EXPECT_EQ(group->ItemIndex(), 1);
}

TEST(RadioGroup, ItemsShareTheHeightBelowTheCaptionInEqualRows)
{
    TForm form;
    auto* group = new TRadioGroup(&form);
    group->SetParent(&form);
    group->SetBounds(8, 8, 129, 165);
    group->SetItems({"1", "2", "3", "4", "5", "6"});
    // 165 - 13 - 5 = 147 pixels of room: six rows of 24, the 3 left over split 1 above.
    struct Row { int index; TRect rect; };
    const Row rows[] = {{0, Bounds(8, 15, 119, 24)}, {1, Bounds(8, 39, 119, 24)}, {5, Bounds(8, 135, 119, 24)}};
    for (const Row& row : rows) EXPECT_EQ(group->ItemRect(row.index, 13), row.rect) << "item " << row.index;
    for (const Row& row : rows) {
        const TRect shown = ShownItemBounds(*group, row.index);
        EXPECT_EQ(shown.Width(), row.rect.Width());
        EXPECT_EQ(shown.Left - group->Left(), row.rect.Left);
    }
}
