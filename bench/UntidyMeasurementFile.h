// Measurement files as they grow in use: the keys among many other lines. The benchmarks of the
// commands that read a whole file run on these.
#pragma once

#include <cstddef>
#include <string>

// Writes a file of about the given size (a few kilobytes more at most): sections [R], [G] and [B]
// in turn, each a third of most of the bytes, then many short sections, repeats of those three
// among unknown ones. Within a section, lines of these kinds are drawn in fixed proportions, the
// same every time: the file's keys (which repeat, some in another letter case with blanks and a
// trailing note), unknown keys (some names recurring, some new on every line), long comments,
// long key names, mistyped and out-of-table keys, blank lines.
void WriteUntidyMeasurementFile(const std::string& path, std::size_t bytes);
