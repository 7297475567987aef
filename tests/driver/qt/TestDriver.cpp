#include "tests/driver/TestDriver.h"

#include "vcl/Forms.h"
#include "vcl/RadioGroup.h"
#include "vcl/qt/QtAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QTest>
#include <QWidget>

namespace {

QAbstractButton* Item(const TRadioGroup& group, int index)
{
    auto* buttons = QtWidget(group)->findChild<QButtonGroup*>();
    return buttons ? buttons->button(index) : nullptr;
}

Qt::Key ToQtKey(TKey key)
{
    if (key == vkDown) return Qt::Key_Down;
    if (key == vkTab) return Qt::Key_Tab;
    if (key >= vkF1 && key < vkF1 + 24) return Qt::Key(Qt::Key_F1 + (key - vkF1));
    return Qt::Key(key); // letters and digits are their characters in both
}

} // namespace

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
    item->window()->activateWindow();
    item->setFocus();
    QTest::keyClick(item, ToQtKey(key));
}

int FocusedItem(const TRadioGroup& group)
{
    auto* buttons = QtWidget(group)->findChild<QButtonGroup*>();
    for (QAbstractButton* button : buttons->buttons())
        if (button == QApplication::focusWidget()) return buttons->id(button);
    return -1;
}

void PressKey(TForm& form, TShortCut key)
{
    QWidget* window = QtWidget(form);
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    Qt::KeyboardModifiers modifiers;
    if (key & scCtrl) modifiers |= Qt::ControlModifier;
    if (key & scShift) modifiers |= Qt::ShiftModifier;
    if (key & scAlt) modifiers |= Qt::AltModifier;
    QTest::keyClick(window, ToQtKey(ShortCutKey(key)), modifiers);
}

void ResizeWindow(TForm& form, int width, int height)
{
    QtWidget(form)->resize(width, height);
    QTest::qWait(0);
}

void Maximise(TForm& form)
{
    QtWidget(form)->showMaximized();
    QTest::qWait(50);
}

void Restore(TForm& form)
{
    QtWidget(form)->showNormal();
    QTest::qWait(50);
}

void ProcessEvents(int milliseconds)
{
    QTest::qWait(milliseconds);
}

bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds)
{
    return QTest::qWaitFor(done, milliseconds);
}

TRect ShownBounds(const TControl& control)
{
    const QRect r = QtWidget(control)->geometry();
    return Bounds(r.x(), r.y(), r.width(), r.height());
}

TRect ShownItemBounds(const TRadioGroup& group, int index)
{
    const QWidget* item = Item(group, index);
    const QRect r(item->mapTo(QtWidget(group)->parentWidget(), QPoint(0, 0)), item->size());
    return Bounds(r.x(), r.y(), r.width(), r.height());
}

TBitmap Snapshot(const TControl& control)
{
    return QtBitmap(QtWidget(control)->grab().toImage());
}

bool TakesFocus(const TControl& control)
{
    return QtWidget(control)->focusPolicy() & Qt::TabFocus;
}
