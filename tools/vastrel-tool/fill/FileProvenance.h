// What the head of a measurement file that fill writes says about where it came from, written and
// read here alone. The program passes over every line that begins with ';', so the form is free:
//   ; Display: NAME        once, where the display was named
//   ; Note: TEXT           once for each note, in the order given
// then fill's own comment lines (what made the file, from which readings). Each value stands on
// one line, its line ends turned into blanks, so that no value can become a key or a section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TProvenance {
    std::string Display;                // empty where none was named
    std::vector<std::string> Notes;     // in order
    std::vector<std::string> Comments;  // every other comment line, in order, without the ';' and the blanks after it
};

// "; TEXT\n", the text on one line.
std::string CommentLine(std::string_view text);

// The display's and the notes' lines; Comments are fill's own and not written here.
std::string ProvenanceLines(const TProvenance& provenance);

// The provenance of a measurement file's text: its comment lines, wherever they stand. The first
// Display line counts; a later one is among the Comments.
TProvenance ReadProvenance(std::string_view text);
