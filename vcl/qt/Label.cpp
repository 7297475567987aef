#include "vcl/Label.h"

#include "vcl/qt/QtPeer.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Qt's mnemonic rule is the platform's: "&x" underlines x, "&&" shows "&", a last "&" shows nothing.
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs
                          | Qt::TextShowMnemonic;

class QtLabel final : public TQtGraphicPeer<TLabelPeer> {
public:
    explicit QtLabel(TLabel& label) : TQtGraphicPeer(label), label_(label) {}

    // Measured as the window's widget measures, at its screen's resolution.
    TSize TextExtent(const std::string& text) const override
    {
        const QWidget* host = QtHostWidget(label_);
        const QFont font = QtFont(label_.Font());
        const QFontMetrics metrics = host ? QFontMetrics(font, host) : QFontMetrics(font);
        return {metrics.size(TextFlags, QString::fromStdString(text)).width(), metrics.height()};
    }

    void PaintIn(QPainter& painter, const QRect& rect) override
    {
        const QWidget* host = QtHostWidget(label_);
        const QPalette palette = host->palette();
        painter.fillRect(rect, palette.color(QPalette::Window));
        painter.setFont(QtFont(label_.Font()));
        painter.setPen(QtColor(label_.Font().Color, palette));
        painter.drawText(rect, TextFlags, QString::fromStdString(label_.Text()));
    }

    // The text as shown: the accelerator marks taken out.
    QString AccessibleName() const override
    {
        QString name = QString::fromStdString(label_.Text());
        for (qsizetype i = name.indexOf('&'); i >= 0; i = name.indexOf('&', i + 1)) name.remove(i, 1);
        return name;
    }

private:
    TLabel& label_;
};

} // namespace

std::unique_ptr<TLabelPeer> CreatePeer(TLabel& label)
{
    return std::make_unique<QtLabel>(label);
}
