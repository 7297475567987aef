// The width a label sizes itself to: a text's advance in whole pixels, a partly covered last one included.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <cmath>

inline int TextWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}
