#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "runtime/render/Screenshot.h"
#include "tests/runtime/render/Picture.h"
#include "tests/support/game/GameHarness.h"

namespace zt {

// The stage as the player sees it now (the software renderer, full size), read back for pixel
// checks. The script ends (std::runtime_error) when it could not be drawn.
inline std::unique_ptr<Picture> shootStage(GameHarness& game) {
  std::filesystem::path dir = makeTempDir();
  std::filesystem::path file = dir / "stage.png";
  bool written = rt::writeScreenshot(*game.player().stage(), file.string(), 1);
  auto picture = written ? std::make_unique<Picture>(file) : nullptr;
  std::filesystem::remove_all(dir);
  if (!picture || !picture->ok()) throw std::runtime_error("the stage could not be drawn");
  return picture;
}

}  // namespace zt
