// The start-up baselines: the least a Qt Widgets program does to show a window of the main window's
// size with one white picture; with --text, the same window with a menu bar and a label above the
// picture, so that the toolkit's text stack (fonts, shaping) is loaded as in any window that shows
// words. Like the program, it ends right after its first paint when VASTREL_QUIT_AFTER_FIRST_PAINT=1
// is set.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

class WhitePicture : public QWidget {
public:
    WhitePicture() : picture_(592, 439, QImage::Format_RGB32)
    {
        picture_.fill(Qt::white);
        resize(picture_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
        const char* quit = std::getenv("VASTREL_QUIT_AFTER_FIRST_PAINT");
        if (quit && std::strcmp(quit, "1") == 0)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }

private:
    QImage picture_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!QApplication::arguments().contains(QStringLiteral("--text"))) {
        WhitePicture window;
        window.show();
        return QApplication::exec();
    }
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menuBar = new QMenuBar;
    menuBar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    menuBar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));
    layout->setMenuBar(menuBar);
    layout->addWidget(new QLabel(QStringLiteral("Select color")));
    auto* picture = new WhitePicture;
    picture->setMinimumSize(picture->size());
    layout->addWidget(picture);
    window.show();
    return QApplication::exec();
}
