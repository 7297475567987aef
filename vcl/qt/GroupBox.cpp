#include "vcl/qt/GroupBox.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

void PaintGroupBox(QPainter& painter, const QRect& rect, const TGroupBox& group, const QFont& font, const QPalette& palette)
{
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int frameTop = TGroupBox::FrameTop(metrics.height());

    // Etched: a dark line with a light one just inside and below it.
    const QRect frame(rect.left(), rect.top() + frameTop, rect.width() - 1, rect.height() - 1 - frameTop);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawRect(frame);

    const QString title = QString::fromStdString(group.Caption());
    if (title.isEmpty()) return;
    const TRect room = TGroupBox::CaptionRoom(metrics.horizontalAdvance(title), metrics.height(), 1);
    const QRect caption(rect.left() + room.Left, rect.top() + room.Top, room.Width(), room.Height());
    painter.fillRect(caption, palette.color(QPalette::Window));
    painter.setPen(QtColor(group.Font().Color, palette));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title);
}

void QtGroupBoxWidget::ShowCaption(const TGroupBox& group)
{
    const QString caption = QString::fromStdString(group.Caption());
    if (title() != caption) setTitle(caption);
}

void QtGroupBoxWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    PaintGroupBox(painter, rect(), Group(), font(), palette());
    QtPaintGraphicControls(Group(), *this, painter, event->region());
}

namespace {

class QtGroupBox final : public TQtGraphicPeer<TControlPeer> {
public:
    explicit QtGroupBox(TGroupBox& group) : TQtGraphicPeer(group), group_(group) {}

    void PaintIn(QPainter& painter, const QRect& rect) override
    {
        PaintGroupBox(painter, rect, group_, QtFont(group_.Font()), QtHostWidget(group_)->palette());
    }

    QAccessible::Role AccessibleRole() const override { return QAccessible::Grouping; }
    QString AccessibleName() const override { return QString::fromStdString(group_.Caption()); }

private:
    TGroupBox& group_;
};

} // namespace

std::unique_ptr<TControlPeer> CreatePeer(TGroupBox& groupBox)
{
    return std::make_unique<QtGroupBox>(groupBox);
}
