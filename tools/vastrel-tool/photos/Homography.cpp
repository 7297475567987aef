#include "tools/vastrel-tool/photos/Homography.h"

// The square-to-quadrilateral map in closed form (Heckbert's construction): the projective terms
// come from the quadrilateral's diagonal gaps, the rest follows.
THomography::THomography(const std::array<TPhotoPoint, 4>& c)
{
    const double sx = c[0].X - c[1].X + c[2].X - c[3].X, sy = c[0].Y - c[1].Y + c[2].Y - c[3].Y;
    const double dx1 = c[1].X - c[2].X, dx2 = c[3].X - c[2].X, dy1 = c[1].Y - c[2].Y, dy2 = c[3].Y - c[2].Y;
    const double det = dx1 * dy2 - dx2 * dy1;
    const double g = det == 0 ? 0 : (sx * dy2 - dx2 * sy) / det;
    const double h = det == 0 ? 0 : (dx1 * sy - sx * dy1) / det;
    m_ = {c[1].X - c[0].X + g * c[1].X, c[3].X - c[0].X + h * c[3].X, c[0].X,
          c[1].Y - c[0].Y + g * c[1].Y, c[3].Y - c[0].Y + h * c[3].Y, c[0].Y,
          g, h, 1};
}

TPhotoPoint THomography::operator()(double fx, double fy) const
{
    const double w = m_[6] * fx + m_[7] * fy + m_[8];
    return {(m_[0] * fx + m_[1] * fy + m_[2]) / w, (m_[3] * fx + m_[4] * fy + m_[5]) / w};
}
