#include "vcl/Graphics.h"

#include "vcl/qt/QtAccess.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>

namespace {

QColor ToQColor(TColor color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Sets the pixels from x to x + width and from y to y + height (either way round) within the
// image to the colour, as QPainter::fillRect does with an opaque colour. The painter fills a
// rectangle row by row through its span functions, which for a frame's narrow edges costs several
// times the pixels themselves.
void FillOpaque(QImage& image, int x, int y, int width, int height, TColor color)
{
    const QRect area =
        QRect(std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height)) & image.rect();
    if (area.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* const first = image.bits() + area.top() * stride + area.left() * qsizetype(sizeof(QRgb));
    std::fill_n(reinterpret_cast<QRgb*>(first), area.width(), qRgb(GetRValue(color), GetGValue(color), GetBValue(color)));
    // The library's block copy writes the other rows in wide stores.
    const std::size_t rowBytes = std::size_t(area.width()) * sizeof(QRgb);
    for (int row = 1; row < area.height(); ++row) std::memcpy(first + row * stride, first, rowBytes);
}

} // namespace

// The painter is kept open while a canvas draws, so that a redraw begins one painter rather than
// one for every rectangle, number and disc. It is ended before the pixels are read, compared,
// copied or replaced: an image copied while a painter is open shares its pixels, which the
// painter would then go on changing under the copy.
struct TBitmap::THandle {
    QImage Image;
    std::optional<QPainter> Painter;

    QPainter& OpenPainter()
    {
        if (!Painter) Painter.emplace(&Image);
        return *Painter;
    }
    QImage& FinishedImage()
    {
        Painter.reset();
        return Image;
    }
};

TBitmap::TBitmap() : handle_(std::make_unique<THandle>()) {}

TBitmap::TBitmap(int width, int height, TColor fill)
    : handle_(std::make_unique<THandle>(QImage(width, height, QImage::Format_RGB32)))
{
    handle_->Image.fill(ToQColor(fill));
}

TBitmap::~TBitmap() = default;

TBitmap::TBitmap(const TBitmap& other) : handle_(std::make_unique<THandle>(other.handle_->FinishedImage())) {}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    const QImage& image = other.handle_->FinishedImage();
    handle_->FinishedImage() = image;
    return *this;
}

int TBitmap::Width() const { return handle_->Image.width(); }
int TBitmap::Height() const { return handle_->Image.height(); }

TColor TBitmap::Pixel(int x, int y) const
{
    const QImage& image = handle_->FinishedImage();
    if (!image.valid(x, y)) return clBlack;
    const QRgb pixel = image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

bool operator==(const TBitmap& a, const TBitmap& b)
{
    return a.handle_->FinishedImage() == b.handle_->FinishedImage();
}

const QImage& QtImage(const TBitmap& bitmap)
{
    return bitmap.Handle().FinishedImage();
}

TBitmap QtBitmap(const QImage& image)
{
    TBitmap bitmap;
    bitmap.Handle().Image = image.convertToFormat(QImage::Format_RGB32);
    return bitmap;
}

// The Qt font and metrics of the canvas's Font, built again only when its name or size has changed.
struct TCanvas::THandle {
    std::string Name;
    int Size;
    QFont Font;
    QFontMetrics Metrics;
};

namespace {

// A text laid out and shaped once: its glyphs with their places relative to the baseline's start,
// and its advance.
struct ShapedText {
    QList<QGlyphRun> Runs;
    int Advance;
};

// The picture draws the same few numbers at every redraw; laying out and shaping them again each
// time cost half of a small redraw. Shaped texts are kept per font name, pixel size and text; the
// number of them is bounded so that a program drawing ever new texts does not grow without end.
// The store is never destroyed: the fonts it holds must not be released at exit, after the
// application has taken down the font database they came from.
const ShapedText& Shaped(const std::string& fontName, int pixelSize, const QFont& font, const QFontMetrics& metrics,
                         const std::string& text)
{
    constexpr std::size_t MaxKept = 256;
    static auto& kept = *new std::map<std::tuple<std::string, int, std::string>, ShapedText>;
    const auto key = std::make_tuple(fontName, pixelSize, text);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() >= MaxKept) kept.clear();

    const QString line = QString::fromStdString(text);
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();
    const qreal baseline = textLine.isValid() ? textLine.y() + textLine.ascent() : 0;
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) position.ry() -= baseline;
        run.setPositions(positions);
    }
    return kept.emplace(key, ShapedText{std::move(runs), metrics.horizontalAdvance(line)}).first->second;
}

} // namespace

TCanvas::TCanvas(TBitmap& target, std::function<void()> changed, double pixelsPerInch)
    : target_(target), changed_(std::move(changed)), pixelsPerInch_(pixelsPerInch)
{
}

TCanvas::~TCanvas() = default;

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    QImage& image = target_.Handle().Image;
    if (Brush.Style != TBrushStyle::bsClear) FillOpaque(image, left, top, right - left, bottom - top, Brush.Color);
    if (Pen.Style != TPenStyle::psClear && Pen.Width > 0) {
        // A dotted pen wider than one pixel is drawn solid, as the platform's graphics interface
        // does; the program draws no thinner dotted line.
        const int w = Pen.Width;
        const QRect outer(QPoint(left - w / 2, top - w / 2),
                          QPoint(right - 1 + (w - 1) - w / 2, bottom - 1 + (w - 1) - w / 2));
        FillOpaque(image, outer.left(), outer.top(), outer.width(), w, Pen.Color);
        FillOpaque(image, outer.left(), outer.bottom() - w + 1, outer.width(), w, Pen.Color);
        FillOpaque(image, outer.left(), outer.top(), w, outer.height(), Pen.Color);
        FillOpaque(image, outer.right() - w + 1, outer.top(), w, outer.height(), Pen.Color);
    }
    changed_();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    // Edges stay aliased, as the platform's graphics interface draws them (and smoothing a large
    // disc costs several times its fill).
    QPainter& painter = target_.Handle().OpenPainter();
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
    if (!handle_ || handle_->Name != Font.Name || handle_->Size != Font.Size) {
        const QString family = QString::fromStdString(Font.Name);
        QFont font(family);
        // Qt lists fontconfig's fallbacks for a family that is not installed before it tries the
        // substitutes it was given; naming them first finds the same face without that search.
        font.setFamilies(QFont::substitutes(family) << family);
        font.setPixelSize(FontPixelSize());
        handle_.reset(new THandle{Font.Name, Font.Size, font, QFontMetrics(font)});
    }
    const ShapedText& shaped = Shaped(Font.Name, FontPixelSize(), handle_->Font, handle_->Metrics, text);

    if (Brush.Style != TBrushStyle::bsClear)
        FillOpaque(target_.Handle().Image, x, y, shaped.Advance, handle_->Metrics.height(), Brush.Color);
    QPainter& painter = target_.Handle().OpenPainter();
    painter.setPen(ToQColor(Font.Color));
    const QPointF baselineStart(x, y + handle_->Metrics.ascent());
    for (const QGlyphRun& run : shaped.Runs) painter.drawGlyphRun(baselineStart, run);
    changed_();
}
