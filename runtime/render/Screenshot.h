#pragma once

#include <string>

#include "runtime/render/Canvas.h"

namespace rt {

class Stage;

// Draws the stage with the software renderer (no display needed) at `scale` times its size and
// writes it as a PNG file: a regular file is replaced whole (through a temporary file beside it),
// a device or pipe is written through. A failure (no such folder, no permission, a full disk, a
// file-size limit) is logged and answers false, and leaves the file as it was.
bool writeScreenshot(const Stage& stage, const std::string& file, double scale = 1);

// The two steps of writeScreenshot: the picture (empty when there is no memory for it), and the
// PNG file of a picture, which fails as writeScreenshot does.
Image drawScreenshot(const Stage& stage, double scale = 1);
bool writePicture(const Image& picture, const std::string& file);

}  // namespace rt
