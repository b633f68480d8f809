/*
 * Rounds matrices and opacities onto the fixed grid and turns stage geometry into output pixels.
 * stageToOutput scales stage units to the picture, detailOf measures a matrix's scale, and
 * maskPixels boxes a mask's bounds.
 */
#include "runtime/render/DrawnPlace.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

constexpr double kPositionSteps = 256;            // a pixel
constexpr double kLinearSteps = 1024.0 * 1024.0;  // a unit of scale
constexpr double kAlphaSteps = 65536;             // full opacity

// The nearest multiple of 1 / steps: 0.3 on 256 steps gives 77 / 256. Adding 0.0 turns -0 into +0.
double onGrid(double v, double steps) {
  return std::round(v * steps) / steps + 0.0;
}

}  // namespace

Matrix stageToOutput(int width, int height) {
  return {width / Stage::kWidth, 0, 0, height / Stage::kHeight, 0, 0};
}

Matrix matrixOnGrid(const Matrix& m) {
  return {onGrid(m.a, kLinearSteps), onGrid(m.b, kLinearSteps),    onGrid(m.c, kLinearSteps),
          onGrid(m.d, kLinearSteps), onGrid(m.tx, kPositionSteps), onGrid(m.ty, kPositionSteps)};
}

double alphaOnGrid(double alpha) {
  return onGrid(alpha, kAlphaSteps);
}

// The square root of the determinant's magnitude: scales of 2 and 8 give 4.
double detailOf(const Matrix& m) {
  return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

PixelBox maskPixels(const DisplayObject& mask, const Matrix& stageToOutput) {
  Bounds b;
  mask.addBounds(stageToOutput.after(mask.concatenatedMatrix()), b);
  if (b.empty || !std::isfinite(b.minX + b.minY + b.maxX + b.maxY)) return {};
  // Clamped before the cast, so huge bounds cannot overflow int.
  auto pixel = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
  return {pixel(std::floor(b.minX)), pixel(std::floor(b.minY)), pixel(std::ceil(b.maxX)),
          pixel(std::ceil(b.maxY))};
}

}  // namespace rt
