// Built together with the program's own main/main.cpp into a program that plays one session on
// itself: the program starts as it always does, and once its event loop turns this script redraws
// (new sizes, maximised and back, every pair and angle), asks for Help (F1), opens About and closes
// it, and ends with Exit (Ctrl+Q). Each step is reported on standard output for the test that runs
// this program in folders of its own (NothingWrittenTest.cpp).
#include "about/About.h"
#include "main/Main.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

int redraws = 0;

void Report(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void Redraw()
{
    for (const QSize size : {QSize(900, 700), QSize(1200, 500), QSize(700, 900), QSize(600, 485)}) {
        Form1->resize(size);
        QTest::qWait(0);
    }
    Form1->showMaximized();
    QTest::qWait(50);
    Form1->showNormal();
    QTest::qWait(50);
    for (int pair = 5; pair >= 0; --pair) QTest::mouseClick(Form1->RadioGroup1->Button(pair), Qt::LeftButton);
    for (int angle = 7; angle >= 3; --angle) QTest::mouseClick(Form1->RadioGroup2->Button(angle), Qt::LeftButton);
    Report(QString("redraws %1").arg(redraws));
    Report(QString("readouts %1 %2 %3").arg(Form1->Panel9->caption(), Form1->Panel10->caption(), Form1->Panel11->caption()));
}

// Shortcuts reach only the active window.
void PressOnMainWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1)) Report("the main window did not become active");
    QTest::keyClick(Form1, key, modifiers);
}

void AskForHelp()
{
    PressOnMainWindow(Qt::Key_F1);
    Report("help asked");
}

void OpenAndCloseAbout()
{
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (Form2->isVisible()) Form2->Close();
    });
    closer.start(10);
    Form1->About2->trigger(); // returns when the About window is closed
    Report("about closed");
}

void Play()
{
    if (!QTest::qWaitForWindowExposed(Form1)) {
        Report("the main window was never shown");
        std::exit(2);
    }
    QObject::connect(Form1, &TForm::OnResize, [] { ++redraws; });
    Redraw();
    AskForHelp();
    OpenAndCloseAbout();
    PressOnMainWindow(Qt::Key_Q, Qt::ControlModifier);
    if (Form1->isVisible()) {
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
