// vastrel-screenshot: a picture of the main window as the program shows it, for the help and the
// software centres. Run it headless (QT_QPA_PLATFORM=offscreen) from a folder layout like the
// program's: the measurement file beside this tool decides the disc.
#include "about/About.h"
#include "main/Main.h"
#include "vcl/qt/QtAccess.h"

#include <QCoreApplication>
#include <QWidget>

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "Usage: vastrel-screenshot OUTPUT.png\n";
        return 2;
    }
    TApplication application;
    Application->Initialize();
    Application->Title = "LCD Vastrel";
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    QCoreApplication::processEvents();
    if (!QtWidget(*Form1)->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "vastrel-screenshot: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
