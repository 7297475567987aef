// Which controls of the windows have a surface of their own (a window of the system, a widget).
// Each costs start-up time: under Wine some sixty requests to its server to make, place, paint and
// destroy (docs/performance.md). A control that gains one again shows here.
#include "MainWindowFixture.h"

#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"

namespace {

// The two radio groups and their fourteen items, which take the keyboard focus, and the two panels
// that hold the groups: the client panel and the left column. The swatches, the readouts and their
// group box, the picture and its panel are graphic controls, painted by those windows.
constexpr int MainWindowControlWindows = 2 + 14 + 2;

} // namespace

TEST_F(MainWindowTest, OnlyTheFocusTakersAndThePanelsHoldingThemHaveWindows)
{
    ShowAndWait();
    EXPECT_EQ(ControlWindowCount(*form_), MainWindowControlWindows);
    const TControl* windowed[] = {form_->Panel_0, form_->Panel1, form_->RadioGroup1, form_->RadioGroup2};
    for (const TControl* control : windowed) EXPECT_TRUE(control->Windowed()) << control->Name();
}
