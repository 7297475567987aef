// Entry point of the tests that need windows: one application object for the whole run. The
// windows go to the display Wine is given (wine-run.sh gives it one of its own).
#include "vcl/Forms.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    TApplication application;
    Application->Initialize();
    Application->Title = "LCD Vastrel";
    return RUN_ALL_TESTS();
}
