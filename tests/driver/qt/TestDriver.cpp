/*
 * Turns a test's clicks, keys and window changes into events on the Qt widgets behind the forms
 * and controls, and reads back what those widgets show. Calls reach the widget through QtWidget;
 * QTest then delivers the input, or the widget and QApplication give the answer. Functions that
 * show, size or move a window let the event loop run before they return, so a test can check the
 * result straight away. WhileModal has to be called before the modal window opens, because its
 * work runs inside that window's event loop.
 */
#include "tests/driver/TestDriver.h"

#include "tests/driver/qt/TextWidth.h"
#include "vcl/Forms.h"
#include "vcl/RadioGroup.h"
#include "vcl/qt/QtAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The index is the button's id in the QButtonGroup found below the group's widget. Null if there
// is no such group or no button has that id.
QAbstractButton* Item(const TRadioGroup& group, int index)
{
    auto* buttons = QtWidget(group)->findChild<QButtonGroup*>();
    return buttons ? buttons->button(index) : nullptr;
}

// The font a control's text is shown in: its widget's, or for a graphic control the one its
// window paints it in.
QFont ShownQtFont(const TControl& control)
{
    const QWidget* widget = QtWidget(control);
    return widget ? widget->font() : QtFont(control.Font());
}

} // namespace

// False means the window was not exposed within QTest's default timeout.
bool ShowAndWait(TForm& form)
{
    QWidget* window = QtWidget(form);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

void ClickItem(TRadioGroup& group, int index)
{
    QTest::mouseClick(Item(group, index), Qt::LeftButton);
}

void PressKeyOnItem(TRadioGroup& group, int index, TKey key)
{
    QAbstractButton* item = Item(group, index);
    // setFocus makes the item the application's focus widget only while its window is active, so
    // activation comes first.
    item->window()->activateWindow();
    item->setFocus();
    QTest::keyClick(item, QtKeyOf(key));
}

// -1 if the focus is on a widget outside the group, or nowhere.
int FocusedItem(const TRadioGroup& group)
{
    auto* buttons = QtWidget(group)->findChild<QButtonGroup*>();
    for (QAbstractButton* button : buttons->buttons())
        if (button == QApplication::focusWidget()) return buttons->id(button);
    return -1;
}

void ClickAt(TForm& form, TPoint point)
{
    QWidget* client = static_cast<QMainWindow*>(QtWidget(form))->centralWidget();
    const QPoint inClient(point.X, point.Y);
    QWidget* target = client->childAt(inClient); // as the platform finds it: masks left out
    if (!target) target = client;
    // The click must be in the target's own coordinates: (50, 40) in the client area becomes (20,
    // 15) on a child placed at (30, 25).
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, inClient));
}

int ControlWindowCount(const TForm& form)
{
    const QWidget* client = static_cast<QMainWindow*>(QtWidget(form))->centralWidget();
    // The search is recursive, so nested widgets count too, but the central widget itself does
    // not.
    return static_cast<int>(client->findChildren<QWidget*>().size());
}

void PressKey(TForm& form, TShortCut key)
{
    QWidget* window = QtWidget(form);
    // Qt matches a window's shortcuts only while it is active. The result of the wait is dropped,
    // so the key is sent even after a timeout.
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    Qt::KeyboardModifiers modifiers;
    // Modifier bits share one value with the key; scCtrl and scShift together give ControlModifier
    // | ShiftModifier.
    if (key & scCtrl) modifiers |= Qt::ControlModifier;
    if (key & scShift) modifiers |= Qt::ShiftModifier;
    if (key & scAlt) modifiers |= Qt::AltModifier;
    QTest::keyClick(window, QtKeyOf(ShortCutKey(key)), modifiers);
}

void ClickControl(TControl& control)
{
    QWidget* widget = QtWidget(control);
    widget->window()->activateWindow();
    // With no position given, QTest clicks the middle of the widget.
    QTest::mouseClick(widget, Qt::LeftButton);
}

bool ShowsPointer(const TControl& control)
{
    return QtWidget(control)->cursor().shape() != Qt::BlankCursor;
}

void ResizeWindow(TForm& form, int width, int height)
{
    // Qt keeps the size within the window's minimum and maximum, so a window of fixed size stays
    // as it is.
    QtWidget(form)->resize(width, height);
    QTest::qWait(0);
}

void Maximise(TForm& form)
{
    QtWidget(form)->showMaximized();
    // The window system may report the new state later, so events are handled for 50 ms.
    QTest::qWait(50);
}

void Restore(TForm& form)
{
    QtWidget(form)->showNormal();
    QTest::qWait(50);
}

void MoveWindowTo(TForm& form, int left, int top)
{
    QtWidget(form)->move(left, top);
    QTest::qWait(0);
}

void WhileModal(const std::function<void()>& what)
{
    // The timer fires in the next event loop to run, which is the modal window's if it opens right
    // after this call. The function is captured by value because the caller's object may be gone
    // by then.
    QTimer::singleShot(0, [what] {
        QWidget* window = QApplication::activeModalWidget();
        // On failure this leaves the lambda, so neither the function nor the close is run.
        ASSERT_NE(window, nullptr) << "no modal window";
        what();
        window->close();
    });
}

bool TakesInput(const TForm& form)
{
    const QWidget* modal = QApplication::activeModalWidget();
    // Qt leaves other windows enabled while a modal one is open, so isEnabled alone would not tell
    // that they are blocked.
    return QtWidget(form)->isEnabled() && (!modal || modal == QtWidget(form));
}

void ProcessEvents(int milliseconds)
{
    QTest::qWait(milliseconds);
}

bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds)
{
    // Returns as soon as the condition holds, and false if the time runs out first.
    return QTest::qWaitFor(done, milliseconds);
}

TRect ShownBounds(const TControl& control)
{
    const QRect r = dynamic_cast<TQtControl&>(control.Peer()).Place();
    return Bounds(r.x(), r.y(), r.width(), r.height());
}

TRect ShownItemBounds(const TRadioGroup& group, int index)
{
    const QWidget* item = Item(group, index);
    // Mapped to the group's parent, so it compares with ShownBounds of the group: an item at (8,
    // 20) in a group at (100, 50) gives (108, 70).
    const QRect r(item->mapTo(QtWidget(group)->parentWidget(), QPoint(0, 0)), item->size());
    return Bounds(r.x(), r.y(), r.width(), r.height());
}

TBitmap Snapshot(const TControl& control)
{
    // A form is grabbed at its central widget, which leaves out the menu bar and the frame.
    if (dynamic_cast<const TForm*>(&control))
        return QtBitmap(static_cast<QMainWindow*>(QtWidget(control))->centralWidget()->grab().toImage());
    return QtBitmap(QtGrab(control).toImage());
}

bool TakesFocus(const TControl& control)
{
    const QWidget* widget = QtWidget(control);
    // StrongFocus contains the TabFocus bit and passes; ClickFocus alone does not.
    return widget && widget->focusPolicy() & Qt::TabFocus;
}

std::string ShownCaption(const TForm& form)
{
    return QtWidget(form)->windowTitle().toStdString();
}

namespace {

// Goes depth first, so a submenu's texts follow their own item: File, Open, Exit, Help. Mnemonic
// ampersands stay in the texts.
void AddMenuTexts(const QList<QAction*>& actions, std::vector<std::string>& texts)
{
    for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        texts.push_back(action->text().toStdString());
        if (action->menu()) AddMenuTexts(action->menu()->actions(), texts);
    }
}

} // namespace

std::vector<std::string> ShownMenuTexts(const TForm& form)
{
    std::vector<std::string> texts;
    AddMenuTexts(static_cast<QMainWindow*>(QtWidget(form))->menuBar()->actions(), texts);
    return texts;
}

std::string ShownItemText(const TRadioGroup& group, int index)
{
    return Item(group, index)->text().toStdString();
}

TShownFrame ShownFrame(const TForm& form)
{
    const QWidget* window = QtWidget(form);
    const Qt::WindowFlags flags = window->windowFlags();
    // Sizeable comes from the size limits, not the flags: a minimum and maximum both at 400 by 300
    // give false.
    return {
        .TitleBar = flags.testFlag(Qt::WindowTitleHint),
        .SystemMenu = flags.testFlag(Qt::WindowSystemMenuHint),
        .CloseButton = flags.testFlag(Qt::WindowCloseButtonHint),
        .MinimiseButton = flags.testFlag(Qt::WindowMinimizeButtonHint),
        .MaximiseButton = flags.testFlag(Qt::WindowMaximizeButtonHint),
        .Sizeable = window->minimumSize() != window->maximumSize(),
        .AboveOthers = flags.testFlag(Qt::WindowStaysOnTopHint),
    };
}

TShownFont ShownFont(const TControl& control)
{
    const QFont font = ShownQtFont(control);
    // PixelHeight is -1 for a font whose size was set in points.
    return {
        .Name = font.family().toStdString(),
        .PixelHeight = font.pixelSize(),
        .LineHeight = QFontMetrics(font).height(),
        .Bold = font.bold(),
        .Italic = font.italic(),
        .Underline = font.underline(),
    };
}

int TextWidth(const TControl& control, const std::string& text)
{
    // Calls the overload for a QFont, which rounds up: an advance of 41.2 gives 42.
    return TextWidth(ShownQtFont(control), QString::fromStdString(text));
}

TBitmap ReadPictureFile(const std::string& path)
{
    const QImage image(QString::fromStdString(path));
    // A file that is missing or cannot be decoded gives a null image, and so a default TBitmap.
    return image.isNull() ? TBitmap() : QtBitmap(image);
}
