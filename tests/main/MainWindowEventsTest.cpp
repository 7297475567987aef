#include "MainWindowFixture.h"

#include "vcl/ShellApi.h"

#include <QRadioButton>

TEST_F(MainWindowTest, FirstPictureComesWithTheFirstShowing)
{
    QSignalSpy redraws(form_.get(), &TForm::OnResize);
    EXPECT_TRUE(form_->Image1->Bitmap().isNull()); // nothing draws during construction
    ShowAndWait();
    EXPECT_GE(redraws.count(), 1);
    EXPECT_EQ(form_->Image1->Bitmap().size(), QSize(443, 435));
}

TEST_F(MainWindowTest, EachRealSelectionChangeRedrawsOnce)
{
    ShowAndWait();
    QSignalSpy redraws(form_.get(), &TForm::OnResize);

    QTest::mouseClick(form_->RadioGroup2->Button(3), Qt::LeftButton);
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(form_->RadioGroup2->ItemIndex(), 3);

    QTest::mouseClick(form_->RadioGroup2->Button(3), Qt::LeftButton); // already selected
    EXPECT_EQ(redraws.count(), 1);

    QTest::mouseClick(form_->RadioGroup1->Button(4), Qt::LeftButton);
    EXPECT_EQ(redraws.count(), 2);
    QTest::mouseClick(form_->RadioGroup1->Button(4), Qt::LeftButton);
    EXPECT_EQ(redraws.count(), 2);

    form_->RadioGroup1->Button(4)->setFocus();
    QTest::keyClick(form_->RadioGroup1->Button(4), Qt::Key_Down);
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 5);
    EXPECT_EQ(redraws.count(), 3);
}

TEST_F(MainWindowTest, PictureFollowsTheWindowSize)
{
    ShowAndWait();
    const QSize sizes[] = {{900, 700}, {1200, 500}, {700, 900}, {600, 485}};
    for (const QSize& size : sizes) {
        form_->resize(size);
        QTest::qWait(0);
        const QSize client(form_->ClientWidth(), form_->ClientHeight());
        EXPECT_EQ(form_->Image1->size(), client - QSize(149, 4)) << size.width() << "x" << size.height();
        EXPECT_EQ(form_->Image1->Bitmap().size(), form_->Image1->size());
    }
}

TEST_F(MainWindowTest, CannotBeMadeSmallerThanDesignedButCanBeMaximised)
{
    ShowAndWait();
    form_->resize(300, 200);
    QTest::qWait(0);
    EXPECT_EQ(form_->Image1->size(), QSize(443, 435));

    form_->showMaximized();
    QTest::qWait(50);
    EXPECT_EQ(form_->Image1->Bitmap().size(), form_->Image1->size());
    EXPECT_EQ(form_->Image1->width(), form_->ClientWidth() - 149);
}

TEST_F(MainWindowTest, CtrlQEndsTheProgram)
{
    ShowAndWait();
    QTest::keyClick(form_.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(MainWindowTest, F1HandsTheHelpDocumentToTheShell)
{
    std::vector<TShellRequest> requests;
    SetShellHandler([&](const TShellRequest& request) {
        requests.push_back(request);
        return true;
    });
    ShowAndWait();
    form_->activateWindow();
    QTest::keyClick(form_->RadioGroup1->Button(0), Qt::Key_F1);
    SetShellHandler(nullptr);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Verb, "open");
    EXPECT_EQ(requests[0].File, "Vastrel.chm");
    EXPECT_EQ(requests[0].Parameters, "1.htm");
    EXPECT_EQ(requests[0].Directory, "");
}
