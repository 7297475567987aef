#include "tools/vastrel-tool/ReportPicture.h"

#include "picture/GradationLevels.h"
#include "vcl/qt/QtAccess.h"

#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 16;
constexpr int TitleHeight = 28;
constexpr int LabelWidth = 120;
constexpr int HeaderHeight = 24;
constexpr int CellWidth = 96;
constexpr int PatchWidth = 80;
constexpr int PatchHeight = 48;
constexpr int DeltaHeight = 20;
constexpr int RowHeight = PatchHeight + DeltaHeight + 12;
constexpr int GridTop = Margin + TitleHeight + HeaderHeight;
constexpr int GridWidth = LabelWidth + AngleCount * CellWidth;
constexpr int ChartHeight = 420;

QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }
TRect ToTRect(const QRect& rect) { return Bounds(rect.left(), rect.top(), rect.width(), rect.height()); }

QRect Patch(int pairIndex, int angleIndex)
{
    return QRect(Margin + LabelWidth + angleIndex * CellWidth + (CellWidth - PatchWidth) / 2, GridTop + pairIndex * RowHeight,
                 PatchWidth, PatchHeight);
}

QFont TextFont(int pixelSize, bool bold = false)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void DrawGrid(QPainter& painter, const std::vector<TColorShift>& shifts, const QString& title)
{
    painter.setPen(Qt::black);
    painter.setFont(TextFont(16, true));
    painter.drawText(QRect(Margin, Margin, GridWidth, TitleHeight), Qt::AlignLeft | Qt::AlignTop, title);

    painter.setFont(TextFont(13));
    for (int angle = 0; angle < AngleCount; ++angle) {
        const QRect patch = Patch(0, angle);
        painter.drawText(QRect(patch.left(), GridTop - HeaderHeight, PatchWidth, HeaderHeight), Qt::AlignCenter,
                         QString("%1°").arg(AngleDegrees[static_cast<std::size_t>(angle)]));
    }
    for (int pair = 0; pair < PairCount; ++pair)
        painter.drawText(QRect(Margin, GridTop + pair * RowHeight, LabelWidth - 8, PatchHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(PairLabel(pair)));

    for (const TColorShift& shift : shifts) {
        painter.fillRect(ToQRect(ReportLayout::NominalHalf(shift.PairIndex, shift.AngleIndex)), ToQColor(shift.Nominal));
        painter.fillRect(ToQRect(ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex)), ToQColor(shift.Measured));
        painter.drawText(ToQRect(ReportLayout::DeltaLabel(shift.PairIndex, shift.AngleIndex)), Qt::AlignCenter,
                         QString("ΔE %1").arg(shift.DeltaE00, 0, 'f', 2));
    }
}

// ΔE00 against the angle, one line per pair in the pair's nominal colour.
void DrawChart(QPainter& painter, const std::vector<TColorShift>& shifts)
{
    auto* chart = new QChart; // owned by the scene
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setTitle("ΔE00 (CIEDE2000) against the viewing angle");
    chart->setTitleFont(TextFont(14, true));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(TextFont(12));

    double largest = 0;
    for (int pair = 0; pair < PairCount; ++pair) {
        auto* series = new QLineSeries;
        series->setName(QString::fromStdString(PairLabel(pair)));
        series->setPen(QPen(ToQColor(ColorPairs[static_cast<std::size_t>(pair)].Nominal), 3));
        series->setPointsVisible(true);
        for (const TColorShift& shift : shifts) {
            if (shift.PairIndex != pair) continue;
            series->append(AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)], shift.DeltaE00);
            largest = std::max(largest, shift.DeltaE00);
        }
        chart->addSeries(series);
    }

    auto* angleAxis = new QValueAxis;
    angleAxis->setRange(AngleDegrees.front(), AngleDegrees.back());
    angleAxis->setTickCount(AngleCount);
    angleAxis->setLabelFormat("%d"); // the format is no Unicode text: the unit goes into the title
    angleAxis->setTitleText("viewing angle (degrees)");
    auto* deltaAxis = new QValueAxis;
    deltaAxis->setRange(0, std::max(1.0, std::ceil(largest)));
    deltaAxis->applyNiceNumbers();
    deltaAxis->setTitleText("ΔE00");
    for (QValueAxis* axis : {angleAxis, deltaAxis}) {
        axis->setLabelsFont(TextFont(11));
        axis->setTitleFont(TextFont(12));
    }
    chart->addAxis(angleAxis, Qt::AlignBottom);
    chart->addAxis(deltaAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(angleAxis);
        series->attachAxis(deltaAxis);
    }

    QGraphicsScene scene;
    scene.addItem(chart);
    const QRect area = ToQRect(ReportLayout::Chart());
    chart->setGeometry(0, 0, area.width(), area.height());
    scene.render(&painter, area, QRectF(0, 0, area.width(), area.height()));
}

} // namespace

TRect ReportLayout::ImageBounds()
{
    return Bounds(0, 0, 2 * Margin + GridWidth, GridTop + PairCount * RowHeight + ChartHeight + Margin);
}

TRect ReportLayout::NominalHalf(int pairIndex, int angleIndex)
{
    const QRect patch = Patch(pairIndex, angleIndex);
    return ToTRect(QRect(patch.left(), patch.top(), PatchWidth / 2, PatchHeight));
}

TRect ReportLayout::MeasuredHalf(int pairIndex, int angleIndex)
{
    const QRect patch = Patch(pairIndex, angleIndex);
    return ToTRect(QRect(patch.left() + PatchWidth / 2, patch.top(), PatchWidth - PatchWidth / 2, PatchHeight));
}

TRect ReportLayout::DeltaLabel(int pairIndex, int angleIndex)
{
    const QRect patch = Patch(pairIndex, angleIndex);
    return ToTRect(QRect(patch.left() - (CellWidth - PatchWidth) / 2, patch.bottom() + 1, CellWidth, DeltaHeight));
}

TRect ReportLayout::Chart()
{
    return Bounds(Margin, GridTop + PairCount * RowHeight, GridWidth, ChartHeight);
}

TBitmap DrawReportPicture(const std::vector<TColorShift>& shifts, const std::string& title)
{
    const TRect bounds = ReportLayout::ImageBounds();
    QImage image(bounds.Width(), bounds.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawGrid(painter, shifts, QString::fromStdString(title));
    DrawChart(painter, shifts);
    painter.end();
    return QtBitmap(image);
}
