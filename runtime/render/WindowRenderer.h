#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace rt {

// The renderer a window shows the game's pixels through. An accelerated one (the graphics
// card's OpenGL), unless the only OpenGL is a software one (Mesa's llvmpipe, softpipe or
// swrast: a virtual display, a machine without a graphics driver): there SDL's software renderer,
// writing to the window's own pixels, costs the least (a level 6 fight: under a fifth of a core
// against over two fifths through software OpenGL). A renderer named in SDL_RENDER_DRIVER is
// taken as asked. Null (SDL_GetError says why) when none can be made; `why` tells what was
// chosen and for what reason.
SDL_Renderer* createWindowRenderer(SDL_Window* window, std::string* why = nullptr);

// Whether an OpenGL renderer string names a software rasteriser.
bool isSoftwareOpenGl(const std::string& glRenderer);

}  // namespace rt
