// The About window's ground: the fixed grey at the corners, between the logo and the lines, and at
// the right end of the first line's label.
#pragma once

#include "tests/about/AboutTestApplication.h"

#include <gtest/gtest.h>

inline void ExpectGreyGround(const TBitmap& pixels)
{
    ASSERT_EQ(pixels.Width(), 307);
    ASSERT_EQ(pixels.Height(), 117);
    const struct { int x, y; } points[] = {{0, 0}, {306, 0}, {0, 116}, {306, 116}, {80, 30}, {300, 8}};
    for (const auto& point : points)
        EXPECT_EQ(pixels.Pixel(point.x, point.y), WindowGrey) << point.x << "," << point.y;
}
