#include "runtime/sound/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

SdlAudioBackend::~SdlAudioBackend() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::open() {
  if (device_) return true;
  auto fail = [](const std::string& what) {
    if (Runtime::exists()) warnLog(what + " (" + SDL_GetError() + "): playing without sound");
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
