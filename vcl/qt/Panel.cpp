#include "vcl/Panel.h"

#include "vcl/qt/QtPeer.h"

#include <QPainter>

namespace {

// One bevel ring of the given width just inside rect: a raised one is light at the top and
// left and dark at the bottom and right, a lowered one the other way round.
void DrawBevel(QPainter& painter, const QRect& rect, TBevelCut cut, int width, const QPalette& palette)
{
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = cut == TBevelCut::bvRaised ? light : dark;
    const QColor bottomRight = cut == TBevelCut::bvRaised ? dark : light;
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left() + 1, r.bottom(), r.width() - 1, 1, bottomRight);
        painter.fillRect(r.right(), r.top() + 1, 1, r.height() - 1, bottomRight);
    }
}

class QtPanel final : public TQtGraphicPeer<TControlPeer> {
public:
    explicit QtPanel(TPanel& panel) : TQtGraphicPeer(panel), panel_(panel) {}

    void PaintIn(QPainter& painter, const QRect& rect) override
    {
        const QPalette palette = QtHostWidget(panel_)->palette();
        painter.fillRect(rect, QtColor(panel_.Color(), palette));

        QRect r = rect;
        for (const TPanel::TBevelRing& ring : panel_.Bevels()) {
            DrawBevel(painter, r, ring.Cut, ring.Width, palette);
            r.adjust(ring.Width, ring.Width, -ring.Width, -ring.Width);
        }

        if (!panel_.Caption().empty()) {
            painter.setFont(QtFont(panel_.Font()));
            painter.setPen(QtColor(panel_.Font().Color, palette));
            painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(panel_.Caption()));
        }
    }

    QString AccessibleName() const override { return QString::fromStdString(panel_.Caption()); }

private:
    TPanel& panel_;
};

} // namespace

std::unique_ptr<TControlPeer> CreatePeer(TPanel& panel)
{
    return std::make_unique<QtPanel>(panel);
}
