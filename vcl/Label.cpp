#include "vcl/Label.h"

#include "vcl/CodePage1251.h"
#include "vcl/Forms.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Qt's mnemonic rule is the platform's: "&x" underlines x, "&&" shows "&", a last "&" shows nothing.
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs
                          | Qt::TextShowMnemonic;

} // namespace

TLabel::TLabel(TForm* owner)
{
    setAutoFillBackground(true);
    if (owner) owner->InsertComponent(this);
}

void TLabel::SetParent(QWidget* parent)
{
    if (auto* form = qobject_cast<TForm*>(parent)) parent = form->ClientArea();
    const QRect bounds = geometry();
    setParent(parent);
    setGeometry(bounds);
    if (parent) show(); // visible unless hidden, as every new control
}

void TLabel::setCaption(const std::string& caption)
{
    caption_ = caption;
    text_ = QString::fromStdString(CodePage1251ToUtf8(caption.substr(0, caption.find('\0'))));
    AdjustBounds();
    update();
}

void TLabel::AdjustBounds()
{
    if (text_.isEmpty()) return;
    const QSize textSize = fontMetrics().size(TextFlags, text_);
    resize(textSize.width(), fontMetrics().height());
}

void TLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) AdjustBounds();
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), TextFlags, text_);
}
