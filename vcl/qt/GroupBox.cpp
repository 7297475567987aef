#include "vcl/qt/GroupBox.h"

#include <QFontMetrics>
#include <QPainter>

void QtGroupBoxWidget::ShowCaption(const TGroupBox& group)
{
    const QString caption = QString::fromStdString(group.Caption());
    if (title() != caption) setTitle(caption);
}

void QtGroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int frameTop = TGroupBox::FrameTop(metrics.height());

    // Etched: a dark line with a light one just inside and below it.
    const QRect frame(0, frameTop, width() - 1, height() - 1 - frameTop);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);

    if (title().isEmpty()) return;
    const TRect room = TGroupBox::CaptionRoom(metrics.horizontalAdvance(title()), metrics.height(), 1);
    const QRect caption(room.Left, room.Top, room.Width(), room.Height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(QtColor(Group().Font().Color, palette()));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

std::unique_ptr<TControlPeer> CreatePeer(TGroupBox& groupBox)
{
    return std::make_unique<TQtGroupBoxPeer<TControlPeer>>(groupBox);
}
