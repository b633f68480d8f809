/*
 * Renders a stage off screen with a fresh StageRenderer that keeps no layers, encodes the picture
 * as PNG, and writes it either atomically to a path or through a caller's write function. Errors
 * come back as text, empty on success, and only writeScreenshot logs them.
 */
#include "runtime/render/Screenshot.h"

#include <cmath>
#include <cstring>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/render/PngEncoder.h"
#include "runtime/render/StageRenderer.h"

namespace rt {

Image drawScreenshot(const Stage& stage, double scale) {
  // A scale that is not positive, is NaN (the negated comparison catches it) or is above 8 falls
  // back to 1.
  if (!(scale > 0) || scale > 8) scale = 1;
  int w = static_cast<int>(std::lround(Stage::kWidth * scale));
  int h = static_cast<int>(std::lround(Stage::kHeight * scale));
  StageRenderer renderer;
  renderer.setLayers(StageRenderer::Layers::none);
  renderer.drawPicture(stage, w, h);
  const Image& picture = renderer.picture();
  // A picture whose size differs from the one asked for is answered as an empty image, which pngOf
  // then reports as an error.
  if (picture.width != w || picture.height != h) return {};
  return picture;
}

bool writeScreenshot(const Stage& stage, const std::string& file, double scale) {
  std::string error = writePicture(drawScreenshot(stage, scale), file);
  if (!error.empty() && Runtime::exists()) warnLog("screenshot: " + error);
  return error.empty();
}

namespace {

// The PNG file of a picture, or "" with `error` set.
std::string pngOf(const Image& picture, const std::string& file, std::string& error) {
  std::string png;
  // An empty picture is never encoded. The pitch is width times 4 because the image's rows are
  // stored back to back.
  if (picture.width > 0 && picture.height > 0)
    png = encodePng(picture.pixels.data(), picture.width, picture.height, picture.width * 4);
  if (png.empty()) error = "cannot write " + file + ": no picture memory or the compressor failed";
  return png;
}

}  // namespace

std::string writePicture(const Image& picture, const std::string& file) {
  std::string error;
  std::string png = pngOf(picture, file, error);
  return png.empty() ? error : writeFileAtomically(file, png);
}

std::string writePictureThrough(const Image& picture, const std::string& file,
                                FunctionRef<int(std::string_view png)> write) {
  std::string error;
  std::string png = pngOf(picture, file, error);
  if (png.empty()) return error;
  // write answers 0 on success or an errno value, which strerror turns into the message.
  if (int failed = write(png)) return "cannot write " + file + ": " + std::strerror(failed);
  return "";
}

}  // namespace rt
