#pragma once

#include <string>

namespace rt {

class Stage;

// Draws the stage with the software renderer (no display needed) at `scale` times its size and
// writes it as a PNG file. A failure (no such folder, no permission, a full disk) is logged
// and answers false.
bool writeScreenshot(const Stage& stage, const std::string& file, double scale = 1);

}  // namespace rt
