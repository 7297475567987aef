#include "vcl/Forms.h"

#include "vcl/Menus.h"
#include "vcl/qt/Accessible.h"
#include "vcl/qt/IconOnDemand.h"
#include "vcl/qt/Keys.h"
#include "vcl/qt/Menus.h"
#include "vcl/qt/QtPeer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>

#include <iostream>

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

class QtForm final : public QMainWindow, public TFormPeer, public TQtControl {
public:
    explicit QtForm(TForm& form) : form_(form) { setCentralWidget(new QtWindowWidget(form, *this)); }

    QWidget* Widget() override { return this; }
    QWidget* ClientWidget() override { return centralWidget(); }
    QRect Place() const override { return geometry(); }

    void SetParent(TWinControl*) override {}
    void SetBounds(const TRect&) override {} // the window is placed as designed by DoCreate
    void SetVisible(bool visible) override { setVisible(visible); }
    void FontChanged() override { setFont(QtFont(form_.Font())); }

    void Invalidate() override
    {
        setWindowTitle(QString::fromStdString(form_.Caption()));
        if (!IsSystemColor(form_.Color())) {
            // Roles set on the form's own palette win over the application's palette and its changes.
            const QColor rgb = QtColor(form_.Color(), palette());
            QPalette colours = palette();
            colours.setColor(QPalette::Window, rgb);
            colours.setColor(QPalette::Button, rgb);
            setPalette(colours);
        }
        update();
    }

    void PlaceAsDesigned() override
    {
        if (form_.FullScreen()) {
            PlaceOnScreen();
            return;
        }
        if (form_.Menu()) setMenuBar(QtMenuBar(*form_.Menu(), this));
        const QSize designed(form_.Width(), form_.Height() + MenuBarHeight());
        if (form_.BorderStyle() == TFormBorderStyle::bsSingle) {
            setFixedSize(designed);
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
        } else {
            setMinimumSize(designed);
            resize(designed);
        }
        move(form_.Left(), form_.Top());
        // The client area gets its size now, not at the first showing, so OnCreate sees it.
        layout()->activate();
    }

    TSize ClientSize() const override { return {centralWidget()->width(), centralWidget()->height()}; }
    TRect WindowBounds() const override { return Bounds(x(), y(), width(), height()); }
    double Density() const override { return devicePixelRatio(); }
    bool Showing() const override { return isVisible(); }
    void Show() override
    {
        if (form_.FullScreen())
            showFullScreen();
        else
            show();
    }
    void Close() override { close(); }

    void ShowModal() override
    {
        setWindowModality(Qt::ApplicationModal);
        show();
        raise();
        activateWindow();
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec();
        modalLoop_ = nullptr;
    }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMainWindow::event(event);
        // On another screen the layout keeps its size in layout pixels, so no resize event comes.
        if (MayChangeDensity(*event)) form_.DensityChanged();
        else if (event->type() == QEvent::Paint) form_.Painted();
        return handled;
    }

    void resizeEvent(QResizeEvent* event) override
    {
        // The main window's own layout has placed the client area; the aligned controls follow
        // before anyone looks at their size.
        QMainWindow::resizeEvent(event);
        form_.Resized();
    }

    void hideEvent(QHideEvent* event) override
    {
        QMainWindow::hideEvent(event);
        if (modalLoop_) modalLoop_->quit();
    }

    void closeEvent(QCloseEvent* event) override
    {
        QMainWindow::closeEvent(event);
        form_.Closed();
    }

    // Keys reach the window when no control takes them.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (const TKey key = KeyOfQt(event->key())) form_.KeyDown(key);
        QMainWindow::keyPressEvent(event);
    }

private:
    // The screen under the mouse pointer, whole: the window system keeps a frameless window that
    // covers a screen above its panels.
    void PlaceOnScreen()
    {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) screen = QGuiApplication::primaryScreen();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setFixedSize(screen->geometry().size());
        move(screen->geometry().topLeft());
        layout()->activate();
    }

    int MenuBarHeight() const
    {
        const QWidget* bar = menuWidget();
        return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
    }

    TForm& form_;
    QEventLoop* modalLoop_ = nullptr;
};

// The platform's style, except that the menu bar's overflow button gets no icon. The menu bar
// asks for it while it is built, and the standard icon would load Qt's icon-engine and
// image-format plugins at start, time and memory spent on a button that never shows: every menu
// here fits its window's smallest width.
class TWindowStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton) return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// A program that only draws reports Qt's failures as its own; Qt's remarks about the session it
// runs in (no runtime folder, no display) are nothing its user can act on.
void ReportFailuresOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    if (Application) Application->ErrorBox(Application->Title, message.toStdString());
    else std::cerr << message.toStdString() << "\n";
}

class QtApplication final : public TApplicationPeer {
public:
    // Command-line arguments are not the program's: none reaches Qt either.
    explicit QtApplication(TApplicationUse use)
    {
        if (use == TApplicationUse::DrawingOnly) {
            // Drawing needs no display; a platform asked for in the environment is still used.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            qInstallMessageHandler(ReportFailuresOnly);
        }
        static char programName[] = "vastrel";
        argv_[0] = programName;
        argv_[1] = nullptr;
        application_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setStyle(new TWindowStyle);
        InstallGraphicControlAccess();
    }

    void Initialize() override
    {
        // The descriptions name the fonts of the platform the layouts were drawn on; these
        // free fonts have the same metrics or come closest.
        QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
        // Tahoma is narrow for its height; the condensed cut of DejaVu Sans keeps lines about as wide.
        QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"});
        QFont::insertSubstitution("Arial", "Liberation Sans");

        // Every window without an icon of its own shows the program's, one picture per size,
        // decoded when the platform first asks for it (the offscreen platform never does).
        if (!MainIcon.Files.empty()) QApplication::setWindowIcon(IconOnDemand(MainIcon));
        // Desktops that match windows to their launcher by name find the program's desktop entry.
        QGuiApplication::setDesktopFileName(QStringLiteral(VASTREL_APP_ID));
    }

    int Run(TForm& mainForm) override
    {
        mainForm.Show();
        return QApplication::exec();
    }

    void Quit() override { QCoreApplication::quit(); }

    void QuitAfterPaint(const TForm&) override
    {
        // Queued, so the paint itself and the rest of this repaint finish first.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }

    void ShowErrorBox(const std::string& title, const std::string& text) override
    {
        QMessageBox::critical(nullptr, QString::fromStdString(title), QString::fromStdString(text));
    }

private:
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> application_;
};

} // namespace

std::unique_ptr<TFormPeer> CreatePeer(TForm& form)
{
    return std::make_unique<QtForm>(form);
}

std::unique_ptr<TApplicationPeer> CreateApplicationPeer(TApplicationUse use)
{
    return std::make_unique<QtApplication>(use);
}
