#include "vcl/Forms.h"

#include "vcl/Menus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>

#include <cstdlib>
#include <cstring>

TApplication* Application = nullptr;

namespace {

// Ends the event loop once the watched window's first paint has been handled (for start-up
// measurements and smoke tests).
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the paint itself and the rest of this repaint finish first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

// The platform's style, except that the menu bar's overflow button gets no icon. The menu bar
// asks for it while it is built, and the standard icon would load Qt's icon-engine and
// image-format plugins at start (a twentieth of the start-up work and 0.7 MB); the button
// never shows, as every menu here fits its window's smallest width.
class TWindowStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

bool QuitAfterFirstPaintRequested()
{
    const char* value = std::getenv("VASTREL_QUIT_AFTER_FIRST_PAINT");
    return value && std::strcmp(value, "1") == 0;
}

} // namespace

TForm::TForm(QWidget* parent) : QMainWindow(parent) {}

int TForm::menuBarHeight() const
{
    const QWidget* bar = menuWidget();
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

int TForm::ClientWidth() const
{
    return centralWidget() ? centralWidget()->width() : width();
}

int TForm::ClientHeight() const
{
    return centralWidget() ? centralWidget()->height() : height() - menuBarHeight();
}

void TForm::DoCreate()
{
    if (auto* bar = qobject_cast<QMenuBar*>(menuWidget())) AssignAccessKeys(*bar);

    const QSize designed(designedClientWidth_, designedClientHeight_ + menuBarHeight());
    if (borderStyle_ == TFormBorderStyle::bsSingle) {
        setFixedSize(designed);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint);
    } else {
        setMinimumSize(designed);
        resize(designed);
    }
    move(designedLeft_, designedTop_);

    created_ = true;
    emit OnCreate(this);
}

void TForm::Resize()
{
    emit OnResize(this);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!created_) return; // size changes while the description loads raise nothing
    if (QWidget* client = centralWidget()) {
        // The main window's own layout has placed the client area; the aligned controls
        // follow before anyone looks at their size.
        AlignControls(*client, client->rect());
    }
    Resize();
}

int TForm::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
    return 0;
}

void TForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (modalLoop_) modalLoop_->quit();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (Application && Application->MainForm() == this) QCoreApplication::quit();
}

TApplication::TApplication()
{
    static char programName[] = "vastrel";
    argv_[0] = programName;
    argv_[1] = nullptr;
    qapp_ = std::make_unique<QApplication>(argc_, argv_);
    QApplication::setStyle(new TWindowStyle);
    Application = this;
    ErrorBox = [](const std::string& title, const std::string& text) {
        QMessageBox::critical(nullptr, QString::fromStdString(title), QString::fromStdString(text));
    };
}

TApplication::~TApplication()
{
    forms_.clear();
    qapp_.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    // The descriptions name the fonts of the platform the layouts were drawn on; these
    // free fonts have the same metrics or come closest.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Tahoma", "DejaVu Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
}

void TApplication::Adopt(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_) mainForm_ = form;
}

int TApplication::Run()
{
    if (!mainForm_) return 0;
    QApplication::setApplicationDisplayName(QString::fromStdString(Title));
    if (QuitAfterFirstPaintRequested()) mainForm_->installEventFilter(new QuitAfterFirstPaint(mainForm_));
    mainForm_->show();
    return QApplication::exec();
}

void TApplication::ShowException(const std::exception& error)
{
    std::string text = error.what();
    if (!text.empty() && text.back() != '.') text += '.';
    ErrorBox(Title, text);
}
