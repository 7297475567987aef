// A fresh main window per test, built the way the application builds it.
#pragma once

#include "main/Main.h"
#include "vcl/Image.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        form_->DoCreate();
    }

    void TearDown() override
    {
        Form1 = nullptr;
        form_.reset();
    }

    void ShowAndWait()
    {
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    QRgb PixelAt(int x, int y) const { return form_->Image1->Bitmap().pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<TForm1> form_;
};
