// The start-up baseline: the least a Qt Widgets program does to show a window of the main window's
// size with one white picture. Like the program, it ends right after its first paint when
// VASTREL_QUIT_AFTER_FIRST_PAINT=1 is set.
#include <QApplication>
#include <QImage>
#include <QPainter>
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
    WhitePicture window;
    window.show();
    return QApplication::exec();
}
