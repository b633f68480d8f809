#pragma once

// Texts read apart. Two texts whose inks cross, each showing on the screen within the other's
// ink, are read as neither; a text showing within another's line (the box of its ink, the gaps
// between its words included: a digit set in a word gap) or within the room kept around it, as
// shapes keep it (two titles whose inks touch), runs into it. What shows is read from the
// pictures, so a text hidden under a plate is not read here (it is told as covered).

#include <string>
#include <vector>

#include "tests/support/screens/TextInk.h"

namespace zt::screens {

// The faults of the screen's texts `inks` read against each other.
std::vector<std::string> textsApart(const std::vector<Ink>& inks, InkPictures& pictures);

}  // namespace zt::screens
