#include "app/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/Headless.h"
#include "app/StopSignals.h"
#include "app/WindowLoss.h"
#include "runtime/app/NativeApplication.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/net/NetSettings.h"
#include "runtime/player/Player.h"
#include "runtime/player/WindowInput.h"
#include "runtime/render/Letterbox.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/render/VisibleState.h"
#include "runtime/render/WindowRenderer.h"
#include "runtime/sound/SdlAudioBackend.h"
#include "runtime/sound/SoundSystem.h"

namespace app {

namespace {

constexpr double kFramePeriodMs = 1000.0 / 60;

class GameWindow {
 public:
  GameWindow(rt::Player& player, SDL_Window* window, SDL_Renderer* sdl, const WindowLoss& loss)
      : player_(player), window_(window), sdl_(sdl), loss_(loss), renderer_(sdl) {}

  void run() {
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 next = SDL_GetPerformanceCounter();
    while (!quit_) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) handle(e);
      // A window the window system destroyed is a closed one: the game ends in order; so does a
      // stop signal.
      if (loss_.lost()) {
        rt::debugLog("window: destroyed by the window system; ending as closed");
        quit_ = true;
      }
      if (const int signal = stopSignal(); signal != 0 && !quit_) {
        rt::debugLog(std::string("window: stopped by ") + stopSignalName(signal) +
                     "; ending as closed");
        quit_ = true;
      }
      if (quit_) break;
      player_.tick();
      if (auto drawn = present()) adaptQuality(*drawn * 1000.0 / frequency);
      followIdleMode();
      // Hold the nominal rate; after a long stall start counting again rather than catch up.
      next += static_cast<Uint64>(kFramePeriodMs * frequency / 1000);
      Uint64 now = SDL_GetPerformanceCounter();
      if (now < next) {
        SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
      } else if (now - next > frequency / 4) {
        next = now;
      }
    }
  }

 private:
  // Draws and shows the frame; answers how long drawing took (not showing, which may wait for
  // the screen), in performance-counter ticks. A frame that would look like the one on the
  // screen is neither drawn nor shown (nothing), unless the window was uncovered or resized; nor
  // is one the stage holds (the screen keeps the last one).
  std::optional<Uint64> present() {
    if (player_.stage()->pictureHeld()) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    if (!shown_.mustDraw(*player_.stage(), w, h, renderer_)) return std::nullopt;
    box_ = rt::Letterbox::fit(w, h);
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    renderer_.draw(*player_.stage(), SDL_Rect{box_.x, box_.y, box_.width, box_.height});
    Uint64 drawn = SDL_GetPerformanceCounter() - start;
    SDL_RenderPresent(sdl_);
    return drawn;
  }

  // A machine too slow to draw smooth edges within most of a frame draws hard ones.
  void adaptQuality(double drawMs) {
    slowFrames_ = drawMs > kFramePeriodMs * 0.75 ? slowFrames_ + 1 : 0;
    if (slowFrames_ < 30 || !renderer_.antialiased()) return;
    renderer_.setAntialiasing(false);
    rt::debugLog("window: drawing takes " + std::to_string(int(drawMs)) +
                 " ms a frame: anti-aliasing off");
  }

  // Window coordinates of the mouse (points) to stage coordinates, through the output's pixels.
  rt::Point toStage(int x, int y) const {
    int winW = 1, winH = 1, outW = 1, outH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    return box_.toStage(x * double(outW) / std::max(winW, 1), y * double(outH) / std::max(winH, 1));
  }

  void handle(const SDL_Event& e) {
    if (loss_.lostBy(e)) return;
    switch (input_.handle(e)) {
      case rt::WindowInput::Outcome::quit:
        quit_ = true;
        break;
      case rt::WindowInput::Outcome::redraw:
        shown_.lose();
        break;
      case rt::WindowInput::Outcome::none:
        break;
    }
  }

  void followIdleMode() {
    bool keepAwake = rt::NativeApplication::nativeApplication().systemIdleMode() ==
                     rt::SystemIdleMode::KEEP_AWAKE;
    if (keepAwake == keptAwake_) return;
    keptAwake_ = keepAwake;
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  rt::Player& player_;
  SDL_Window* window_;
  SDL_Renderer* sdl_;
  const WindowLoss& loss_;
  rt::StageRenderer renderer_;
  rt::Letterbox box_;
  rt::WindowInput input_{player_, [this](int x, int y) { return toStage(x, y); }};
  bool quit_ = false;
  bool keptAwake_ = false;
  int slowFrames_ = 0;
  rt::PictureChange shown_;  // what the screen shows
};

// The environment's value of `name`; empty when not set.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Display openDisplay() {
  Display display;
  const std::string x = environment("DISPLAY"), wayland = environment("WAYLAND_DISPLAY");
  const bool driverChosen = !environment("SDL_VIDEODRIVER").empty();
  if (x.empty() && wayland.empty() && !driverChosen) {
    display.problem = "no X or Wayland display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return display;
  }
  // Unless a driver is chosen, SDL tries only the window systems the environment names: left to
  // itself it also tries Wayland without one (whose library then writes its own complaint) and
  // falls back to a driver that draws nowhere. Wayland finds a display by a relative name only
  // in XDG_RUNTIME_DIR.
  const bool waylandReachable =
      !wayland.empty() && (wayland.front() == '/' || !environment("XDG_RUNTIME_DIR").empty());
  std::string drivers = x.empty() ? "" : "x11";
  if (waylandReachable) drivers += drivers.empty() ? "wayland" : ",wayland";
  const std::string waylandNamed =
      "the Wayland display " + wayland + (waylandReachable ? "" : " (XDG_RUNTIME_DIR is not set)");
  const std::string unopened =
      x.empty()         ? waylandNamed + " cannot be opened"
      : wayland.empty() ? "the display " + x + " cannot be opened"
                        : "neither the display " + x + " nor " + waylandNamed + " can be opened";
  if (!driverChosen && drivers.empty()) {
    display.problem = unopened;
    return display;
  }
  if (!driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // The stop signals are the program's own (app/StopSignals), caught as it starts: SDL leaves
  // them be, so a second one ends the program as in a headless run.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    display.problem = driverChosen ? SDL_GetError() : unopened;
    return display;
  }
  // A chosen driver may be one that draws nowhere.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  if (name.empty() || name == "offscreen" || name == "dummy") {
    display.problem = "no X or Wayland display (the video driver is \"" + name + "\")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return display;
  }
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) {
    display.problem = std::string("no screen (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return display;
  }
  display.available = true;
  display.width = mode.w;
  display.height = mode.h;
  return display;
}

int runWindow(rt::Player& player, const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    rt::warnLog(std::string("cannot open a window (") + SDL_GetError() + "): running headless");
    return runHeadless(player, options);
  }
  int w = static_cast<int>(std::lround(rt::Stage::kWidth * options.scale));
  int h = static_cast<int>(std::lround(rt::Stage::kHeight * options.scale));
  SDL_Window* window = SDL_CreateWindow("Zindrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    rt::warnLog(std::string("cannot open a window (") + SDL_GetError() + "): running headless");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return runHeadless(player, options);
  }
  std::string why;
  SDL_Renderer* sdl = rt::createWindowRenderer(window, &why);
  if (!sdl) {
    rt::errorLog(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 1;
  }
  bool written = true;
  {
    WindowLoss loss(window);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    rt::debugLog(std::string("drawing with the ") + info.name + " renderer: " + why);
    rt::SoundSystem& sound = rt::Runtime::current().service<rt::SoundSystem>();
    if (!options.mute) {
      auto audio = std::make_shared<rt::SdlAudioBackend>();
      if (audio->open()) sound.setBackend(audio);
    }
    // Links open in the desktop's browser while the game has its window.
    rt::netSettings().openLinks = true;
    {
      GameWindow game(player, window, sdl, loss);
      game.run();
    }
    rt::netSettings().openLinks = false;
    sound.setBackend(std::make_shared<rt::SilentSoundBackend>());
    written = takeScreenshot(player, options);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return written ? 0 : 1;
}

}  // namespace app
