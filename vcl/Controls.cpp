#include "vcl/Controls.h"

#include <QWidget>

void AlignControls(QWidget& parent, const QRect& area)
{
    QRect rest = area;
    QWidget* client = nullptr;
    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        auto* alignable = dynamic_cast<TAlignable*>(object);
        if (!child || !alignable) continue;
        if (alignable->align() == TAlign::alLeft) {
            child->setGeometry(rest.left(), rest.top(), child->width(), rest.height());
            rest.setLeft(rest.left() + child->width());
        } else if (alignable->align() == TAlign::alClient) {
            client = child;
        }
    }
    if (client) client->setGeometry(rest);

    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        auto* alignable = dynamic_cast<TAlignable*>(object);
        AlignControls(*child, alignable ? alignable->alignRect() : child->rect());
    }
}
