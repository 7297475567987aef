#include "vcl/qt/Menus.h"

#include "vcl/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

void AddItems(QWidget& menu, const std::vector<TMenuItem*>& items, QWidget* window)
{
    for (TMenuItem* item : items) {
        if (!item->Items().empty()) {
            auto* submenu = new QMenu(&menu);
            submenu->setTitle(QString::fromStdString(item->Caption()));
            menu.addAction(submenu->menuAction());
            AddItems(*submenu, item->Items(), window);
            continue;
        }
        auto* action = new QAction(window);
        if (item->IsLine()) {
            action->setSeparator(true);
        } else {
            action->setText(QString::fromStdString(item->Caption()));
            if (item->ShortCut()) action->setShortcut(QKeySequence(QString::fromStdString(ShortCutToText(item->ShortCut()))));
            QObject::connect(action, &QAction::triggered, action, [item] { item->Click(); });
        }
        menu.addAction(action);
    }
}

} // namespace

QMenuBar* QtMenuBar(const TMainMenu& menu, QWidget* window)
{
    auto* bar = new QMenuBar(window);
    AddItems(*bar, menu.Items(), window);
    return bar;
}
