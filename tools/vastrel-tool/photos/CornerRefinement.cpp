#include "tools/vastrel-tool/photos/CornerRefinement.h"

#include "tools/vastrel-tool/photos/PhotoBrightness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double ProfileStep = 0.5; // pixels between the samples across an edge
// The side's ends are left out: there the neighbouring side's edge and the corner's blur bend it.
constexpr double SideMargin = 0.12;
constexpr int MostEdgePoints = 48;
constexpr int LeastEdgePoints = 6;
// An edge is clear where the ring stands this far above the dark around it, in the sum of three
// channels of the largest value.
constexpr double LeastEdgeContrast = 0.02;

struct TLine {
    double X, Y;   // a point on it
    double Dx, Dy; // its direction, of unit length
};

struct TEdgeSamples {
    std::vector<TPhotoPoint> Points;
    double Ring = 0, Outside = 0;
};

TEdgeSamples EdgePoints(const TPhotoView& photo, const TPhotoPoint& from, const TPhotoPoint& to, const TPhotoPoint& centre, double reach)
{
    TEdgeSamples edge;
    const double dx = to.X - from.X, dy = to.Y - from.Y, length = std::sqrt(dx * dx + dy * dy);
    if (length < 1) return edge;
    double nx = dy / length, ny = -dx / length;
    const double mx = (from.X + to.X) / 2 - centre.X, my = (from.Y + to.Y) / 2 - centre.Y;
    if (nx * mx + ny * my < 0) nx = -nx, ny = -ny; // outward
    const int count = std::clamp(static_cast<int>(length / 3), LeastEdgePoints, MostEdgePoints);
    const int steps = static_cast<int>(reach / ProfileStep);
    const double leastContrast = LeastEdgeContrast * 3 * photo.LargestValue;
    std::vector<double> profile(static_cast<std::size_t>(2 * steps + 1));
    for (int i = 0; i < count; ++i) {
        const double t = SideMargin + (1 - 2 * SideMargin) * (i + 0.5) / count;
        const double bx = from.X + dx * t, by = from.Y + dy * t;
        // From the outside in: index 0 lies `reach` outside the rough edge.
        for (int s = 0; s <= 2 * steps; ++s) {
            const double offset = (steps - s) * ProfileStep;
            profile[static_cast<std::size_t>(s)] = BrightnessAt(photo, bx + nx * offset, by + ny * offset);
        }
        const double low = *std::min_element(profile.begin(), profile.begin() + steps + 1);
        const double high = *std::max_element(profile.begin(), profile.end());
        if (high - low < leastContrast) continue;
        const double half = (low + high) / 2;
        if (profile[0] >= half) continue; // the edge lies beyond reach
        for (int s = 1; s <= 2 * steps; ++s) {
            const double before = profile[static_cast<std::size_t>(s - 1)], here = profile[static_cast<std::size_t>(s)];
            if (here < half) continue;
            const double crossing = (steps - (s - 1)) * ProfileStep - ProfileStep * (half - before) / (here - before);
            edge.Points.push_back({bx + nx * crossing, by + ny * crossing});
            edge.Ring += high, edge.Outside += low;
            break;
        }
    }
    if (!edge.Points.empty()) edge.Ring /= static_cast<double>(edge.Points.size()), edge.Outside /= static_cast<double>(edge.Points.size());
    return edge;
}

// The line nearest the points in the sense of least squares across it (total least squares): through
// their mean, along the larger axis of their spread.
TLine FittedLine(const std::vector<TPhotoPoint>& points)
{
    double mx = 0, my = 0;
    for (const TPhotoPoint& p : points) mx += p.X, my += p.Y;
    mx /= static_cast<double>(points.size()), my /= static_cast<double>(points.size());
    double sxx = 0, sxy = 0, syy = 0;
    for (const TPhotoPoint& p : points) sxx += (p.X - mx) * (p.X - mx), sxy += (p.X - mx) * (p.Y - my), syy += (p.Y - my) * (p.Y - my);
    const double largest = (sxx + syy) / 2 + std::sqrt((sxx - syy) * (sxx - syy) / 4 + sxy * sxy);
    double dx = sxy, dy = largest - sxx;
    if (dx * dx + dy * dy < 1e-12 * (sxx + syy)) dx = largest - syy, dy = sxy;
    const double length = std::sqrt(dx * dx + dy * dy);
    return {mx, my, dx / length, dy / length};
}

double Distance(const TLine& line, const TPhotoPoint& p) { return std::abs((p.X - line.X) * line.Dy - (p.Y - line.Y) * line.Dx); }

// Fitted twice: the second time without the points far off the first line (a speck of dust, a
// reflection, the code's cells where the ring is blurred into them).
TLine RobustLine(std::vector<TPhotoPoint> points)
{
    const TLine first = FittedLine(points);
    std::vector<double> distances;
    for (const TPhotoPoint& p : points) distances.push_back(Distance(first, p));
    std::vector<double> sorted = distances;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double limit = std::max(0.5, 3 * sorted[sorted.size() / 2]);
    std::vector<TPhotoPoint> kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (distances[i] <= limit) kept.push_back(points[i]);
    return kept.size() >= 2 ? FittedLine(kept) : first;
}

std::optional<TPhotoPoint> Meeting(const TLine& a, const TLine& b)
{
    const double det = a.Dx * b.Dy - a.Dy * b.Dx;
    if (std::abs(det) < 1e-6) return std::nullopt;
    const double t = ((b.X - a.X) * b.Dy - (b.Y - a.Y) * b.Dx) / det;
    return TPhotoPoint{a.X + a.Dx * t, a.Y + a.Dy * t};
}

} // namespace

std::optional<TRefinedRing> RefineRingCorners(const TPhotoView& photo, const std::array<TPhotoPoint, 4>& rough, double reach)
{
    TPhotoPoint centre;
    for (const TPhotoPoint& p : rough) centre.X += p.X / 4, centre.Y += p.Y / 4;
    std::array<TLine, 4> sides{};
    TRefinedRing ring;
    for (std::size_t k = 0; k < 4; ++k) {
        const TEdgeSamples edge = EdgePoints(photo, rough[k], rough[(k + 1) % 4], centre, reach);
        if (static_cast<int>(edge.Points.size()) < LeastEdgePoints) return std::nullopt;
        sides[k] = RobustLine(edge.Points);
        ring.RingBrightness += edge.Ring / 4, ring.OutsideBrightness += edge.Outside / 4;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        // Corner k lies where the side before it (from corner k-1) meets the side after it.
        const std::optional<TPhotoPoint> corner = Meeting(sides[(k + 3) % 4], sides[k]);
        if (!corner) return std::nullopt;
        const double ex = corner->X - rough[k].X, ey = corner->Y - rough[k].Y;
        if (ex * ex + ey * ey > 4 * reach * reach) return std::nullopt;
        ring.Corners[k] = *corner;
    }
    return ring;
}
