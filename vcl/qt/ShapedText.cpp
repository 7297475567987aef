#include "vcl/qt/ShapedText.h"

#include "vcl/qt/PixelFill.h"

#include <QPainter>
#include <QTextLayout>

#include <tuple>

namespace {

// Colour pairs kept per text; the picture draws each number in one.
constexpr std::size_t MaxColourPairs = 16;

// A colour as far from the ink as each channel goes, which the faintest ink changes.
QRgb FarFrom(QRgb ink)
{
    const auto far = [](int channel) { return channel < 128 ? 255 : 0; };
    return qRgb(far(qRed(ink)), far(qGreen(ink)), far(qBlue(ink)));
}

// The text's cell drawn alone, with room around it of the cell's height beyond the glyphs' own
// bounds, in a colour far from the ink; null if any ink lands outside the cell. The cell lies at
// whole pixels both here and in the picture, so its glyphs are drawn at the same fractions of a
// pixel in both and come out alike.
QImage DrawnAlone(const ShapedText& text, QRgb ink, QRgb background)
{
    const QRect cell(0, 0, text.Advance, text.Height);
    QRectF glyphBounds;
    for (const QGlyphRun& run : text.Runs) glyphBounds |= run.boundingRect();
    const QRect room = (cell | glyphBounds.translated(0, text.Ascent).toAlignedRect())
                           .adjusted(-text.Height, -text.Height, text.Height, text.Height);

    QImage scratch(room.size(), QImage::Format_RGB32);
    const QRgb around = FarFrom(ink);
    scratch.fill(around);
    const QRect cellInScratch = cell.translated(-room.topLeft());
    FillOpaque(scratch, cellInScratch.left(), cellInScratch.top(), cell.width(), cell.height(), background);
    QPainter painter(&scratch);
    painter.setPen(QColor::fromRgb(ink));
    for (const QGlyphRun& run : text.Runs) painter.drawGlyphRun(QPointF(cellInScratch.left(), cellInScratch.top() + text.Ascent), run);
    painter.end();

    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* const row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x)
            if (row[x] != around && !cellInScratch.contains(x, y)) return {};
    }
    return scratch.copy(cellInScratch);
}

} // namespace

const QImage* ShapedText::FinishedCell(QRgb ink, QRgb background) const
{
    if (Advance <= 0 || Height <= 0) return nullptr;
    const auto key = std::make_pair(ink, background);
    if (cells_.size() >= MaxColourPairs && !cells_.contains(key)) cells_.clear();
    Cell& cell = cells_[key];
    if (!cell.Tried) { // a text drawn only once is not worth a second drawing to prove its cell
        cell.Tried = true;
        return nullptr;
    }
    if (!cell.Finished) {
        cell.Pixels = DrawnAlone(*this, ink, background);
        cell.Finished = true;
    }
    return cell.Pixels.isNull() ? nullptr : &cell.Pixels;
}

const ShapedText& Shaped(const std::string& fontName, bool bold, int pixelSize, const QFont& font, const QFontMetrics& metrics,
                         const std::string& text)
{
    constexpr std::size_t MaxKept = 256;
    static auto& kept = *new std::map<std::tuple<std::string, bool, int, std::string>, ShapedText>;
    const auto key = std::make_tuple(fontName, bold, pixelSize, text);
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
    return kept.emplace(key, ShapedText{std::move(runs), metrics.horizontalAdvance(line), metrics.height(), metrics.ascent()})
        .first->second;
}
