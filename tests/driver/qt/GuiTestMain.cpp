// Entry point of the tests that need windows: one application object for the whole run,
// headless unless a display is asked for explicitly.
#include "vcl/Forms.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication application;
    Application->Initialize();
    Application->Title = "LCD Vastrel";
    return RUN_ALL_TESTS();
}
