#include "runtime/sound/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

// The ALSA library writes its own complaints to the standard error (eight lines on a machine
// without a sound card). They are caught while the device opens and shown as debug lines.
std::mutex alsaMutex;
std::vector<std::string>* alsaLines = nullptr;

extern "C" void alsaError(const char* file, int line, const char* function, int err,
                          const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::lock_guard lock(alsaMutex);
  if (alsaLines) alsaLines->push_back(std::string("audio: ALSA: ") + function + ": " + text);
}

// Routes the ALSA library's messages to alsaError, when the library is there (SDL uses it
// then). It stays loaded for the run, so the handler stays set.
void quietAlsa() {
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&alsaError);
    return true;
  }();
  (void)done;
}

// Collects the ALSA library's messages while alive; flush() logs them.
class AlsaLines {
 public:
  AlsaLines() {
    quietAlsa();
    std::lock_guard lock(alsaMutex);
    alsaLines = &lines_;
  }
  ~AlsaLines() { flush(); }
  void flush() {
    std::vector<std::string> lines;
    {
      std::lock_guard lock(alsaMutex);
      alsaLines = nullptr;
      lines.swap(lines_);
    }
    if (Runtime::exists())
      for (auto& line : lines) debugLog(std::move(line));
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
  close();
}

void SdlAudioBackend::close() {
  if (!device_ && !subsystem_) return;
  // Paused, the device never calls fill again: silent at once, and the mixer may go.
  if (device_) SDL_PauseAudioDevice(device_, 1);
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> closed = done->get_future();
  std::thread([device = device_, subsystem = subsystem_, done] {
    if (device) SDL_CloseAudioDevice(device);
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    done->set_value();
  }).detach();
  device_ = 0;
  subsystem_ = false;
  if (closed.wait_for(kCloseWait) != std::future_status::ready && Runtime::exists())
    debugLog("audio: the driver is still closing the device; not waited for");
}

bool SdlAudioBackend::open() {
  if (device_) return true;
  AlsaLines alsa;
  auto fail = [&](const std::string& what) {
    std::string why = SDL_GetError();
    alsa.flush();
    if (Runtime::exists()) warnLog(what + " (" + why + "): playing without sound");
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio");
  subsystem_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = [](void* self, Uint8* stream, int bytes) { fill(self, stream, bytes); };
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) return fail("cannot open the audio device");
  mixer_ = ToneMixer(have.freq);
  bank_ = std::make_unique<SoundBank>(have.freq, true);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioBackend::fill(void* self, std::uint8_t* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  backend->mixer_.mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

template <class F>
void SdlAudioBackend::locked(F&& f) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  f();
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::started(const SoundInstance& s) {
  if (!device_) return;
  auto sound = bank_->sound(s);  // rendering happens outside the lock
  locked([&] { mixer_.start(s.serial, std::move(sound), s.volume, s.pan); });
}

void SdlAudioBackend::volumeChanged(const SoundInstance& s) {
  locked([&] { mixer_.setVolume(s.serial, s.volume, s.pan); });
}

void SdlAudioBackend::stopped(const SoundInstance& s, long, bool) {
  locked([&] { mixer_.stop(s.serial); });
}

}  // namespace rt
