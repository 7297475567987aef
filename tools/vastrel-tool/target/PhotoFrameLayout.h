// Where things lie on a frame of the photo target, for the drawing and for the photo reader alike.
//
// Places are given as fractions of the finder ring's outer rectangle (x to the right, y down, 0 to
// 1), not of the screen: a reader finds the ring's four corners in a photo and maps these places
// through them, and needs to know neither the screen's size nor its aspect ratio.
//
//   +--------------------------------------------+   the ring: white, a border one unit wide
//   |                                            |
//   |        [ reference bar, grey 128    ]      |   the same in every frame: exposure drift shows on it
//   |  [            colour area             ]    |   the patch the frame is a reading of
//   |        [ frame code, 12 x 2 cells   ]      |   which frame, of which target
//   |                                            |
//   +--------------------------------------------+
#pragma once

namespace photo_frame {

struct TPlace {
    double Left, Top, Right, Bottom;
};

// The ring's outer edge lies one unit inside the screen's edge, so that a bezel or the screen's
// own edge does not touch it; the ring is one unit wide. A unit is the screen's shorter side
// divided by this, so the ring and the gap inside it are never thinner than 1/22 of the ring
// on either axis: everything below starts at 0.1 and ends at 0.9.
inline constexpr int UnitsOnShorterSide = 24;

inline constexpr TPlace ReferenceBar{0.2, 0.1, 0.8, 0.25};
inline constexpr TPlace ColourArea{0.1, 0.32, 0.9, 0.68};
inline constexpr TPlace Code{0.2, 0.75, 0.8, 0.9};

// The code's cells: each bit is a pair of cells side by side, white then black for 1, black then
// white for 0, so that a bit is read by comparing two neighbours and not against a threshold that
// the display's falloff with angle, vignetting and exposure would move across the screen.
inline constexpr int CodeColumns = 12;
inline constexpr int CodeRows = 2;
inline constexpr int CodeBits = CodeColumns / 2 * CodeRows;

// The reference bar's level, the same on every channel: a mid grey, bright enough to stand above
// noise at 70 degrees, and far enough from white that it stays unclipped where white does.
inline constexpr int ReferenceLevel = 128;

// The level of the ring and the code's lit cells, on every channel.
inline constexpr int MarkLevel = 255;

// One cell of the code, in the ring's fractions: column 0 is the left, row 0 the upper.
constexpr TPlace CodeCell(int column, int row)
{
    const double width = (Code.Right - Code.Left) / CodeColumns, height = (Code.Bottom - Code.Top) / CodeRows;
    return {Code.Left + column * width, Code.Top + row * height, Code.Left + (column + 1) * width, Code.Top + (row + 1) * height};
}

} // namespace photo_frame
