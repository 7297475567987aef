#include "vcl/Label.h"

#include "vcl/qt/QtPeer.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Qt's mnemonic rule is the platform's: "&x" underlines x, "&&" shows "&", a last "&" shows nothing.
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs
                          | Qt::TextShowMnemonic;

class QtLabel final : public TQtPeer<TLabelPeer, QWidget> {
public:
    explicit QtLabel(TLabel& label) : TQtPeer(label), label_(label) { setAutoFillBackground(true); }

    TSize TextExtent(const std::string& text) const override
    {
        const QFontMetrics metrics = fontMetrics();
        return {metrics.size(TextFlags, QString::fromStdString(text)).width(), metrics.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QtColor(label_.Font().Color, palette()));
        painter.drawText(rect(), TextFlags, QString::fromStdString(label_.Text()));
    }

private:
    TLabel& label_;
};

} // namespace

std::unique_ptr<TLabelPeer> CreatePeer(TLabel& label)
{
    return std::make_unique<QtLabel>(label);
}
