#include "runtime/render/WindowRenderer.h"

#include "runtime/es/Text.h"

namespace rt {

namespace {

// The OpenGL renderer string of this display ("" when no OpenGL context can be made), read
// from a context of a hidden window of its own, so the game's window is never remade for it.
std::string openGlRenderer() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return "";
  std::string name;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRenderer = 0x1F01;  // GL_RENDERER
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (const unsigned char* text = getString ? getString(kRenderer) : nullptr)
      name = reinterpret_cast<const char*>(text);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return name;
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
  // Our pixels go to the window's own, not through a graphics library's texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool isSoftwareOpenGl(const std::string& glRenderer) {
  const std::string lower = es::toLowerAscii(glRenderer);
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window, std::string* why) {
  auto tell = [why](std::string text) {
    if (why) *why = std::move(text);
  };
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked) {
    tell(std::string("as SDL_RENDER_DRIVER asks (") + asked + ")");
    return SDL_CreateRenderer(window, -1, 0);
  }
  std::string gl = openGlRenderer();
  if (isSoftwareOpenGl(gl)) {
    tell("the only OpenGL is a software one (" + gl + ")");
    return softwareRenderer(window);
  }
  if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
    tell(gl.empty() ? "accelerated" : "OpenGL on " + gl);
    return accelerated;
  }
  tell("no accelerated renderer");
  return softwareRenderer(window);
}

}  // namespace rt
