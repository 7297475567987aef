#include "vcl/Forms.h"

#include "vcl/Menus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QProxyStyle>

#include <cstdlib>
#include <cstring>

TApplication* Application = nullptr;

namespace {

// Qt reports a move to another screen; from 6.6 on it also reports a change of pixel density
// on the same screen.
bool MayChangeDensity(const QEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event.type() == QEvent::DevicePixelRatioChange) return true;
#endif
    return event.type() == QEvent::ScreenChangeInternal;
}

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

TForm::~TForm()
{
    // Components still shown on the form would go with it anyway; the others only go here.
    for (const QPointer<QObject>& component : components_) delete component.data();
}

void TForm::InsertComponent(QObject* component)
{
    components_.emplace_back(component);
}

QWidget* TForm::ClientArea()
{
    return centralWidget() ? centralWidget() : this;
}

void TForm::setColor(TColor color)
{
    // Roles set on the form's own palette win over the application's palette and its changes.
    const QColor rgb(GetRValue(color), GetGValue(color), GetBValue(color));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, rgb);
    colours.setColor(QPalette::Button, rgb);
    setPalette(colours);
}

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
    if (!scaled_) {
        constexpr double DesignedPixelsPerInch = 96;
        QFont designedFont = font();
        if (designedFont.pointSizeF() > 0) {
            designedFont.setPixelSize(qRound(designedFont.pointSizeF() * DesignedPixelsPerInch / 72));
            setFont(designedFont);
        }
    }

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
    // The client area gets its size now, not at the first showing, so OnCreate sees it.
    layout()->activate();

    created_ = true;
    emit OnCreate(this);
}

void TForm::Resize()
{
    ratioOfLastResize_ = devicePixelRatio();
    emit OnResize(this);
}

bool TForm::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // On another screen the layout keeps its size in layout pixels, so no resize event comes,
    // but what is drawn in screen pixels must be drawn again when their density differs.
    if (created_ && MayChangeDensity(*event) && devicePixelRatio() != ratioOfLastResize_) Resize();
    return handled;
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
    // Tahoma is narrow for its height; the condensed cut of DejaVu Sans keeps lines about as wide.
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"});
    QFont::insertSubstitution("Arial", "Liberation Sans");

    // The program's icon is linked in as the resource folder :/MAINICON, one picture per size;
    // every window without an icon of its own shows it.
    QIcon icon;
    for (const QFileInfo& picture : QDir(QStringLiteral(":/MAINICON")).entryInfoList(QDir::Files)) icon.addFile(picture.filePath());
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    // Desktops that match windows to their launcher by name find the program's desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(VASTREL_APP_ID));
}

void TApplication::Adopt(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_) mainForm_ = form;
}

int TApplication::Run()
{
    if (!mainForm_) return 0;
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
