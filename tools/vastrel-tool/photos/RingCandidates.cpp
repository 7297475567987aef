#include "tools/vastrel-tool/photos/RingCandidates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int HistogramBins = 256;

// Blobs smaller than this on the reduced copy carry too few pixels for the code's cells.
constexpr int MinimumRingArea = 400;
// A ring around that area has at least its outline's length in pixels, some eighth of the area;
// smaller blobs are specks, not worth outlining.
constexpr int LeastRingPixels = MinimumRingArea / 8;
// A ring covers a small share of its outline's area; a solid patch or a window covers most of it.
constexpr double MostRingCover = 0.55;
// The outline's quadrilateral covers nearly all of the blob's hull: a quadrilateral outline.
constexpr double LeastQuadrilateralFit = 0.9;
// A threshold lies at least this many standard deviations above the mean of what it calls dark.
constexpr double LeastThresholdSpreads = 3;

struct TPoint {
    double X, Y;
};

double Cross(const TPoint& o, const TPoint& a, const TPoint& b) { return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X); }

double Area(const std::vector<TPoint>& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TPoint& a = polygon[i];
        const TPoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

// Andrew's monotone chain, anticlockwise in x-right y-up terms (clockwise as a photo shows it).
std::vector<TPoint> ConvexHull(std::vector<TPoint> points)
{
    std::sort(points.begin(), points.end(), [](const TPoint& a, const TPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    std::vector<TPoint> hull(points.size() * 2);
    std::size_t k = 0;
    for (const TPoint& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// The largest quadrilateral with its corners on the hull: from the two points farthest apart and the
// points farthest from the line between them, each corner moved in turn to where the area is largest
// until none moves.
std::array<std::size_t, 4> LargestQuadrilateral(const std::vector<TPoint>& hull)
{
    const std::size_t n = hull.size();
    const auto distance2 = [](const TPoint& a, const TPoint& b) { return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y); };
    std::size_t a = 0, c = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (distance2(hull[i], hull[j]) > distance2(hull[a], hull[c])) a = i, c = j;
    std::size_t b = a, d = c;
    for (std::size_t i = a; i != c; i = (i + 1) % n)
        if (Cross(hull[a], hull[c], hull[i]) < Cross(hull[a], hull[c], hull[b])) b = i;
    for (std::size_t i = c; i != a; i = (i + 1) % n)
        if (Cross(hull[c], hull[a], hull[i]) < Cross(hull[c], hull[a], hull[d])) d = i;
    std::array<std::size_t, 4> q{a, b, c, d};
    const auto area = [&](const std::array<std::size_t, 4>& corners) {
        return Area({hull[corners[0]], hull[corners[1]], hull[corners[2]], hull[corners[3]]});
    };
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t k = 0; k < 4; ++k) {
            // Between its neighbours on the hull, so the quadrilateral stays convex and in order.
            for (std::size_t i = (q[(k + 3) % 4] + 1) % n; i != q[(k + 1) % 4]; i = (i + 1) % n) {
                std::array<std::size_t, 4> trial = q;
                trial[k] = i;
                if (std::abs(area(trial)) > std::abs(area(q)) * (1 + 1e-9)) q = trial, moved = true;
            }
        }
    }
    return q;
}

struct TBlob {
    int Pixels = 0;
    bool TouchesEdge = false;
    std::vector<TPoint> RowEnds; // the leftmost and rightmost pixel of each row: they span the hull
    std::vector<std::int32_t> Members;
};

std::vector<TBlob> BrightBlobs(const TReducedBrightness& reduced, float threshold, std::vector<std::int32_t>& label)
{
    const int w = reduced.Width, h = reduced.Height;
    label.assign(reduced.Values.size(), -1);
    std::vector<TBlob> blobs;
    std::vector<std::int32_t> stack;
    for (std::size_t start = 0; start < label.size(); ++start) {
        if (label[start] >= 0 || reduced.Values[start] < threshold) continue;
        const auto id = static_cast<std::int32_t>(blobs.size());
        TBlob blob;
        label[start] = id;
        stack.push_back(static_cast<std::int32_t>(start));
        while (!stack.empty()) {
            const std::int32_t at = stack.back();
            stack.pop_back();
            blob.Members.push_back(at);
            const int x = at % w, y = at / w;
            blob.TouchesEdge = blob.TouchesEdge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::int32_t next = ny * w + nx;
                    if (label[static_cast<std::size_t>(next)] >= 0 || reduced.Values[static_cast<std::size_t>(next)] < threshold) continue;
                    label[static_cast<std::size_t>(next)] = id;
                    stack.push_back(next);
                }
            }
        }
        blob.Pixels = static_cast<int>(blob.Members.size());
        blobs.push_back(std::move(blob));
    }
    for (TBlob& blob : blobs) {
        if (blob.Pixels < LeastRingPixels) continue;
        std::vector<std::pair<int, int>> span(static_cast<std::size_t>(h), {w, -1});
        for (const std::int32_t at : blob.Members) {
            auto& [left, right] = span[static_cast<std::size_t>(at / w)];
            left = std::min(left, at % w), right = std::max(right, at % w);
        }
        for (int y = 0; y < h; ++y) {
            const auto [left, right] = span[static_cast<std::size_t>(y)];
            if (right < 0) continue;
            blob.RowEnds.push_back({static_cast<double>(left), static_cast<double>(y)});
            blob.RowEnds.push_back({static_cast<double>(right), static_cast<double>(y)});
        }
    }
    return blobs;
}

} // namespace

std::vector<float> RingThresholds(const TReducedBrightness& reduced)
{
    const float top = *std::max_element(reduced.Values.begin(), reduced.Values.end());
    if (top <= 0) return {};
    std::vector<double> histogram(HistogramBins, 0.0);
    const double scale = (HistogramBins - 1) / static_cast<double>(top);
    for (const float v : reduced.Values) histogram[static_cast<std::size_t>(v * scale)] += 1;
    double total = 0, totalMoment = 0;
    for (int i = 0; i < HistogramBins; ++i) total += histogram[i], totalMoment += i * histogram[i];
    double below = 0, belowMoment = 0, bestSpread = -1;
    int split = 1;
    for (int i = 0; i + 1 < HistogramBins; ++i) {
        below += histogram[i], belowMoment += i * histogram[i];
        const double above = total - below;
        if (below == 0 || above == 0) continue;
        const double gap = belowMoment / below - (totalMoment - belowMoment) / above;
        const double spread = below * above * gap * gap;
        if (spread > bestSpread) bestSpread = spread, split = i + 1;
    }
    const float otsu = static_cast<float>(split / scale);
    // A threshold within the noise of what lies below it would make rings of noise.
    std::vector<float> thresholds;
    for (const float threshold : {otsu, (otsu + top) / 2, otsu / 2}) {
        double n = 0, sum = 0, squares = 0;
        for (int i = 0; i < HistogramBins && i < threshold * scale; ++i) n += histogram[i], sum += i * histogram[i], squares += i * i * histogram[i];
        const double mean = n > 0 ? sum / n : 0, spread = n > 0 ? std::sqrt(std::max(0.0, squares / n - mean * mean)) : 0;
        if (threshold * scale > mean + LeastThresholdSpreads * spread + 1) thresholds.push_back(threshold);
    }
    return thresholds;
}

TRingCandidates FindRingCandidates(const TReducedBrightness& reduced, float threshold)
{
    std::vector<std::int32_t> label;
    std::vector<TBlob> blobs = BrightBlobs(reduced, threshold, label);
    TRingCandidates found;
    std::vector<std::pair<double, TRingCandidate>> rings;
    for (std::size_t id = 0; id < blobs.size(); ++id) {
        const TBlob& blob = blobs[id];
        if (blob.RowEnds.size() < 6) continue;
        std::vector<TPoint> hull = ConvexHull(blob.RowEnds);
        if (hull.size() < 4) continue;
        const double hullArea = std::abs(Area(hull));
        if (hullArea < MinimumRingArea || blob.Pixels > MostRingCover * hullArea) continue;
        if (blob.TouchesEdge) {
            found.CutOff = true;
            continue;
        }
        const std::array<std::size_t, 4> q = LargestQuadrilateral(hull);
        std::vector<TPoint> quad{hull[q[0]], hull[q[1]], hull[q[2]], hull[q[3]]};
        if (std::abs(Area(quad)) < LeastQuadrilateralFit * hullArea) continue;
        // A ring's middle is not the ring: the hole holds the colour area or the screen's black.
        const double cx = (quad[0].X + quad[1].X + quad[2].X + quad[3].X) / 4, cy = (quad[0].Y + quad[1].Y + quad[2].Y + quad[3].Y) / 4;
        if (label[static_cast<std::size_t>(static_cast<int>(cy + 0.5)) * reduced.Width + static_cast<std::size_t>(cx + 0.5)] == static_cast<std::int32_t>(id)) continue;
        if (Area(quad) < 0) std::reverse(quad.begin(), quad.end());
        TRingCandidate ring;
        for (std::size_t k = 0; k < 4; ++k) ring.Corners[k] = reduced.InPhoto(quad[k].X, quad[k].Y);
        rings.emplace_back(hullArea, ring);
    }
    std::stable_sort(rings.begin(), rings.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [area, ring] : rings) found.Rings.push_back(ring);
    return found;
}
