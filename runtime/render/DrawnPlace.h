#pragma once

#include "runtime/display/Geometry.h"
#include "runtime/render/Canvas.h"

namespace rt {

class DisplayObject;

// Where drawing puts an object on the output, shared by the renderer and the visible-state hash.
//
// The window's hash (StatePrecision::grid, VisibleState.h) reads each object's matrix to the
// output's pixels and its opacity on a fixed grid: positions to 1/256 of an output pixel, scales
// and turns to 2^-20, opacity to 2^-16. A value easing in by less than that (a panel creeping
// towards its rest for ever) does not count; anything that moves a drawn edge by a 256th of a
// pixel or more, at any output size, does.
//
// So that an unchanged hash means an unchanged picture, the renderer takes every decision that
// jumps from the matrix on that grid: a text's pixel size and the whole pixels its glyphs snap
// to, a curve's detail, the texels of a bitmap drawn without smoothing, where a layer goes.
// Shapes' edges are placed from the exact matrix: within one step of the grid an anti-aliased
// edge moves by less than a 256th of a pixel, a pixel's coverage by less than one level in 255.
// (A hard edge, quality "low", may flip a pixel it cuts in half; placed on the grid, the edges
// the stage puts on half pixels would all fall on that tie and draw ragged.)

// Stage units to output pixels for a picture of width x height.
Matrix stageToOutput(int width, int height);
// A matrix to the output's pixels on the grid. Never -0 (which hashes apart from 0).
Matrix matrixOnGrid(const Matrix& m);
// An opacity on the grid.
double alphaOnGrid(double alpha);
// Output pixels per unit of a matrix (the geometric mean of its two scales, 0 when it collapses):
// the one scale formula of the runtime and its tests. Texts are sized by it on the grid,
// detailOf(matrixOnGrid(m)).
double detailOf(const Matrix& m);
// The output pixels a mask lets its masked object draw into: the bounds of what the mask shows,
// out to whole pixels. Empty when it shows nothing or its bounds are not finite.
PixelBox maskPixels(const DisplayObject& mask, const Matrix& stageToOutput);

}  // namespace rt
