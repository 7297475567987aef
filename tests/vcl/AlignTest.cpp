// Alignment, which the window layer does alike on every platform: a left column at full height,
// a client control filling the rest, inside the parent's bevels, and nothing else moved.
#include "tests/driver/TestDriver.h"
#include "vcl/Forms.h"
#include "vcl/Panel.h"

#include <gtest/gtest.h>

TEST(Align, LeftColumnThenClientInsideTheBevels)
{
    TForm form;
    auto* outer = new TPanel(&form);
    outer->SetParent(&form);
    outer->SetBounds(0, 0, 300, 200);
    outer->SetBevelInner(TBevelCut::bvRaised);
    outer->SetBevelOuter(TBevelCut::bvLowered);
    outer->SetBevelWidth(2);
    auto* client = new TPanel(&form); // made first, still placed after the column
    client->SetParent(outer);
    client->SetAlign(TAlign::alClient);
    auto* column = new TPanel(&form);
    column->SetParent(outer);
    column->SetBounds(50, 60, 40, 10);
    column->SetAlign(TAlign::alLeft);
    auto* free = new TPanel(&form);
    free->SetParent(column);
    free->SetBounds(5, 6, 7, 8);
    auto* inner = new TPanel(&form);
    inner->SetParent(client);
    inner->SetBevelOuter(TBevelCut::bvNone);
    inner->SetAlign(TAlign::alClient);

    outer->AlignControls();

    EXPECT_EQ(column->BoundsRect(), Bounds(4, 4, 40, 192));
    EXPECT_EQ(client->BoundsRect(), Bounds(44, 4, 252, 192));
    EXPECT_EQ(inner->BoundsRect(), Bounds(1, 1, 250, 190)); // inside the client's default raised bevel
    EXPECT_EQ(free->BoundsRect(), Bounds(5, 6, 7, 8));
    EXPECT_EQ(ShownBounds(*client), client->BoundsRect());
    EXPECT_EQ(ShownBounds(*inner), inner->BoundsRect());
}
