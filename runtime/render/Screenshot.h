#pragma once

#include <string>
#include <string_view>

#include "runtime/core/FunctionRef.h"
#include "runtime/render/Canvas.h"

namespace rt {

class Stage;

// Draws the stage with the software renderer (no display needed) at `scale` times its size and
// writes it as a PNG file through rt::writeFileAtomically (runtime/core/AtomicFile.h): a regular
// file (or a link to one) is replaced whole, a device or pipe (/dev/stdout) is written through.
// A failure (no such folder, no permission, a full disk, a file-size limit) leaves a regular file
// as it was; writeScreenshot logs it in one warning and answers false.
bool writeScreenshot(const Stage& stage, const std::string& file, double scale = 1);

// The two steps of writeScreenshot: the picture (empty when there is no memory for it), and the
// PNG file of a picture, which answers "" or the error, naming `file` ("cannot write FILE: ...").
Image drawScreenshot(const Stage& stage, double scale = 1);
std::string writePicture(const Image& picture, const std::string& file);

// The PNG file of a picture handed to `write` (a descriptor already open, written where it
// stands), which answers 0 or an errno; "" or the error naming `file`, as writePicture.
std::string writePictureThrough(const Image& picture, const std::string& file,
                                FunctionRef<int(std::string_view png)> write);

}  // namespace rt
