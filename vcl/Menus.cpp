#include "vcl/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

void AssignAmong(const QList<QAction*>& siblings)
{
    QSet<QChar> taken;
    for (QAction* action : siblings) {
        const QString text = action->text();
        const qsizetype marker = text.indexOf('&');
        if (marker >= 0 && marker + 1 < text.size()) taken.insert(text[marker + 1].toUpper());
    }
    for (QAction* action : siblings) {
        if (action->isSeparator() || action->text().contains('&')) continue;
        QString text = action->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar key = text[i].toUpper();
            if (!text[i].isLetterOrNumber() || taken.contains(key)) continue;
            taken.insert(key);
            text.insert(i, '&');
            action->setText(text);
            break;
        }
    }
    for (QAction* action : siblings)
        if (QMenu* submenu = action->menu()) AssignAmong(submenu->actions());
}

} // namespace

void AssignAccessKeys(QMenuBar& bar)
{
    AssignAmong(bar.actions());
}
