// The picture draws the same few numbers at every redraw, in the same font and colours, so each is
// laid out and shaped once, and its glyphs blended once per pair of colours, and kept: those are
// the costly parts of drawing a text, and their results never change.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>

#include <map>
#include <string>
#include <utility>

// A text laid out and shaped once: its glyphs with their places relative to the baseline's start,
// its advance, and its opaque cells as finished pixels per pair of ink and background colours.
struct ShapedText {
    ShapedText(QList<QGlyphRun> runs, int advance, int height, int ascent)
        : Runs(std::move(runs)), Advance(advance), Height(height), Ascent(ascent)
    {
    }

    QList<QGlyphRun> Runs;
    int Advance;
    int Height;
    int Ascent;

    // The text's cell, Advance x Height pixels, filled with the background and the glyphs drawn
    // over it in the ink, as drawing it there would leave it; null until the text has once been
    // drawn in these colours, and for good when a glyph's ink reaches outside the cell (it would
    // blend with what lies around the cell, which differs from one place to the next).
    const QImage* FinishedCell(QRgb ink, QRgb background) const;

private:
    struct Cell {
        bool Tried = false;    // drawn once already: the next drawing finishes the cell
        bool Finished = false; // drawn alone and looked at
        QImage Pixels;         // null where the ink reaches outside the cell
    };
    mutable std::map<std::pair<QRgb, QRgb>, Cell> cells_;
};

// The text shaped in the font, kept per font name and weight, pixel size and text. The number of texts kept
// is bounded, so that a program drawing ever new texts does not grow without end. The store is
// never destroyed: the fonts it holds must not be released at exit, after the application has taken
// down the font database they came from.
const ShapedText& Shaped(const std::string& fontName, bool bold, int pixelSize, const QFont& font, const QFontMetrics& metrics,
                         const std::string& text);
