#include "runtime/render/Screenshot.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/render/PngEncoder.h"
#include "runtime/render/StageRenderer.h"

namespace rt {

Image drawScreenshot(const Stage& stage, double scale) {
  if (!(scale > 0) || scale > 8) scale = 1;
  int w = static_cast<int>(std::lround(Stage::kWidth * scale));
  int h = static_cast<int>(std::lround(Stage::kHeight * scale));
  StageRenderer renderer;
  renderer.setLayers(StageRenderer::Layers::none);
  renderer.drawPicture(stage, w, h);
  const Image& picture = renderer.picture();
  if (picture.width != w || picture.height != h) return {};
  return picture;
}

bool writeScreenshot(const Stage& stage, const std::string& file, double scale) {
  return writePicture(drawScreenshot(stage, scale), file);
}

bool writePicture(const Image& picture, const std::string& file) {
  auto fail = [&](const std::string& why) {
    if (Runtime::exists()) warnLog("screenshot " + file + ": " + why);
    return false;
  };
  std::string png;
  if (picture.width > 0 && picture.height > 0)
    png = encodePng(picture.pixels.data(), picture.width, picture.height, picture.width * 4);
  if (png.empty()) return fail("cannot be encoded: no picture memory or the compressor failed");
  // A regular file (or none yet) is replaced whole; a device or pipe (/dev/stdout) is written
  // through.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) {
    std::string error = writeFileAtomically(file, png);
    return error.empty() || fail(error);
  }
  // Our own stream, so a write that fails only when the buffer is flushed (a full disk) is seen.
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return fail(std::string("cannot be opened: ") + std::strerror(errno));
  bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  bool flushed = written && std::fflush(out) == 0 && !std::ferror(out);
  int error = errno;
  bool closed = std::fclose(out) == 0;
  if (!closed && flushed) error = errno;
  if (!flushed || !closed) return fail(std::string("cannot be written: ") + std::strerror(error));
  return true;
}

}  // namespace rt
