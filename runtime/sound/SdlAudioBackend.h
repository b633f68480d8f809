#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "runtime/sound/SoundBackend.h"
#include "runtime/sound/SoundBank.h"
#include "runtime/sound/ToneMixer.h"

namespace rt {

// The window's sound: every started sound plays through SDL audio as the synthesiser renders its
// library description (music, effects by kind; rendered on its first start and kept, tracks on a
// worker thread), at its live volume and pan, through the mixer's limiter; a stopped sound is cut
// short with a fade.
class SdlAudioBackend : public SoundBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // Opens the audio device; false (logged) when there is none: then it stays silent.
  bool open();
  // Silences and closes the device. Some drivers take seconds to let it go (ALSA looking for
  // devices): past kCloseWait they finish on their own thread, and the program does not wait.
  void close();
  static constexpr std::chrono::milliseconds kCloseWait{100};

  void started(const SoundInstance& s) override;
  void volumeChanged(const SoundInstance& s) override;
  void stopped(const SoundInstance& s, long tick, bool ended) override;

 private:
  static void fill(void* self, std::uint8_t* stream, int bytes);
  template <class F>
  void locked(F&& f);

  std::uint32_t device_ = 0;
  bool subsystem_ = false;
  ToneMixer mixer_{48000};
  std::unique_ptr<SoundBank> bank_;
};

}  // namespace rt
