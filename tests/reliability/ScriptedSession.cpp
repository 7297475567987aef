// Built together with the program's own main/main.cpp into a program that plays one session on
// itself: the program starts as it always does, and once its event loop turns this script redraws
// (new sizes, maximised and back, every pair and angle), asks for Help (F1), opens About and closes
// it, and ends with Exit (Ctrl+Q). Each step is reported on standard output for the test that runs
// this program in folders of its own (NothingWrittenTest.cpp).
#include "about/About.h"
#include "main/Main.h"
#include "tests/driver/EventCounter.h"
#include "tests/driver/TestDriver.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"
#include "vcl/qt/QtAccess.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

void Report(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void Redraw()
{
    const TEventCounter redraws(Form1->OnResize);
    for (const TSize size : {TSize{900, 700}, TSize{1200, 500}, TSize{700, 900}, TSize{600, 485}})
        ResizeWindow(*Form1, size.Width, size.Height);
    Maximise(*Form1);
    Restore(*Form1);
    for (int pair = 5; pair >= 0; --pair) ClickItem(*Form1->RadioGroup1, pair);
    for (int angle = 7; angle >= 3; --angle) ClickItem(*Form1->RadioGroup2, angle);
    Report("redraws " + std::to_string(redraws.Count()));
    Report("readouts " + Form1->Panel9->Caption() + " " + Form1->Panel10->Caption() + " " + Form1->Panel11->Caption());
}

void AskForHelp()
{
    PressKey(*Form1, vkF1);
    Report("help asked");
}

void OpenAndCloseAbout()
{
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (Form2->Showing()) Form2->Close();
    });
    closer.start(10);
    Form1->About2->Click(); // returns when the About window is closed
    Report("about closed");
}

void Play()
{
    if (!QTest::qWaitForWindowExposed(QtWidget(*Form1))) {
        Report("the main window was never shown");
        std::exit(2);
    }
    Redraw();
    AskForHelp();
    OpenAndCloseAbout();
    PressKey(*Form1, scCtrl | 'Q');
    if (Form1->Showing()) {
        Report("Ctrl+Q left the main window open");
        QCoreApplication::exit(3);
        return;
    }
    Report("exit");
}

void ScheduleSession()
{
    QTimer::singleShot(0, Play);
}

} // namespace

// Runs while the program's application object is being made, before its windows exist.
Q_COREAPP_STARTUP_FUNCTION(ScheduleSession)
