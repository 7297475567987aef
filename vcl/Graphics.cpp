#include "vcl/Graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

QColor ToQColor(TColor color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

struct TCanvas::TFontCache {
    std::string Name;
    int Size;
    QFont Font;
    QFontMetrics Metrics;
};

TCanvas::TCanvas(QImage& target, std::function<void()> changed, double pixelsPerInch)
    : target_(target), changed_(std::move(changed)), pixelsPerInch_(pixelsPerInch)
{
}

TCanvas::~TCanvas() = default;

// Points are 1/72 inch, rounded to whole pixels as the platform does.
int TCanvas::FontPixelSize() const
{
    return qRound(Font.Size * pixelsPerInch_ / 72.0);
}

const TCanvas::TFontCache& TCanvas::CurrentFont()
{
    if (!fontCache_ || fontCache_->Name != Font.Name || fontCache_->Size != Font.Size) {
        QFont font(QString::fromStdString(Font.Name));
        font.setPixelSize(FontPixelSize());
        fontCache_.reset(new TFontCache{Font.Name, Font.Size, font, QFontMetrics(font)});
    }
    return *fontCache_;
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    QPainter painter(&target_);
    if (Brush.Style != TBrushStyle::bsClear)
        painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(Brush.Color));
    if (Pen.Style != TPenStyle::psClear && Pen.Width > 0) {
        // A dotted pen wider than one pixel is drawn solid, as the platform's graphics interface
        // does; the program draws no thinner dotted line.
        const int w = Pen.Width;
        const QRect outer(QPoint(left - w / 2, top - w / 2),
                          QPoint(right - 1 + (w - 1) - w / 2, bottom - 1 + (w - 1) - w / 2));
        const QColor color = ToQColor(Pen.Color);
        painter.fillRect(outer.left(), outer.top(), outer.width(), w, color);
        painter.fillRect(outer.left(), outer.bottom() - w + 1, outer.width(), w, color);
        painter.fillRect(outer.left(), outer.top(), w, outer.height(), color);
        painter.fillRect(outer.right() - w + 1, outer.top(), w, outer.height(), color);
    }
    changed_();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    // Edges stay aliased, as the platform's graphics interface draws them (and smoothing a large
    // disc costs several times its fill).
    QPainter painter(&target_);
    painter.setBrush(Brush.Style == TBrushStyle::bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color)));
    if (Pen.Style == TPenStyle::psClear)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(QPen(ToQColor(Pen.Color), Pen.Width));
    painter.drawEllipse(QRectF(left, top, right - left, bottom - top));
    changed_();
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    const TFontCache& font = CurrentFont();
    const QString line = QString::fromStdString(text);

    QPainter painter(&target_);
    if (Brush.Style != TBrushStyle::bsClear)
        painter.fillRect(QRect(x, y, font.Metrics.horizontalAdvance(line), font.Metrics.height()), ToQColor(Brush.Color));
    painter.setFont(font.Font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(x, y + font.Metrics.ascent(), line);
    changed_();
}
