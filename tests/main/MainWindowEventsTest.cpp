#include "MainWindowFixture.h"

#include "tests/driver/EventCounter.h"
#include "vcl/RadioGroup.h"
#include "vcl/ShellApi.h"

#include <vector>

TEST_F(MainWindowTest, FirstPictureComesWithTheFirstShowing)
{
    const TEventCounter redraws(form_->OnResize);
    EXPECT_TRUE(form_->Image1->Bitmap().Empty()); // nothing draws during construction
    ShowAndWait();
    EXPECT_GE(redraws.Count(), 1);
    EXPECT_EQ(PictureSize(), (TSize{443, 435}));
}

TEST_F(MainWindowTest, EachRealSelectionChangeRedrawsOnce)
{
    ShowAndWait();
    const TEventCounter redraws(form_->OnResize);

    ClickItem(*form_->RadioGroup2, 3);
    EXPECT_EQ(redraws.Count(), 1);
    EXPECT_EQ(form_->RadioGroup2->ItemIndex(), 3);

    ClickItem(*form_->RadioGroup2, 3); // already selected
    EXPECT_EQ(redraws.Count(), 1);

    ClickItem(*form_->RadioGroup1, 4);
    EXPECT_EQ(redraws.Count(), 2);
    ClickItem(*form_->RadioGroup1, 4);
    EXPECT_EQ(redraws.Count(), 2);

    PressKeyOnItem(*form_->RadioGroup1, 4, vkDown);
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 5);
    EXPECT_EQ(redraws.Count(), 3);
}

TEST_F(MainWindowTest, PictureFollowsTheWindowSize)
{
    ShowAndWait();
    const TSize sizes[] = {{900, 700}, {1200, 500}, {700, 900}, {600, 485}};
    for (const TSize& size : sizes) {
        ResizeWindow(*form_, size.Width, size.Height);
        const TSize expected{form_->ClientWidth() - 149, form_->ClientHeight() - 4};
        EXPECT_EQ(ImageSize(), expected) << size.Width << "x" << size.Height;
        EXPECT_EQ(ShownBounds(*form_->Image1), Bounds(2, 2, expected.Width, expected.Height));
        EXPECT_EQ(PictureSize(), ImageSize());
    }
}

TEST_F(MainWindowTest, CannotBeMadeSmallerThanDesignedButCanBeMaximised)
{
    ShowAndWait();
    ResizeWindow(*form_, 300, 200);
    EXPECT_EQ(ImageSize(), (TSize{443, 435}));

    Maximise(*form_);
    EXPECT_EQ(PictureSize(), ImageSize());
    EXPECT_EQ(form_->Image1->Width(), form_->ClientWidth() - 149);
}

TEST_F(MainWindowTest, CtrlQEndsTheProgram)
{
    ShowAndWait();
    PressKey(*form_, scCtrl | 'Q');
    EXPECT_FALSE(form_->Showing());
}

TEST_F(MainWindowTest, F1HandsTheHelpDocumentToTheShell)
{
    std::vector<TShellRequest> requests;
    SetShellHandler([&](const TShellRequest& request) {
        requests.push_back(request);
        return true;
    });
    ShowAndWait();
    PressKeyOnItem(*form_->RadioGroup1, 0, vkF1);
    SetShellHandler(nullptr);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Verb, "open");
    EXPECT_TRUE(requests[0].File.ends_with("Vastrel.chm")) << requests[0].File; // which folder: the help's tests
    EXPECT_EQ(requests[0].Parameters, "1.htm");
    EXPECT_EQ(requests[0].Directory, "");
}
