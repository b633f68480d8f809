#pragma once

#include <cstdint>

#include "runtime/sound/SoundBackend.h"
#include "runtime/sound/ToneMixer.h"

namespace rt {

// The window's sound: every started sound plays its placeholder tone through SDL audio (the
// movie's own sounds are not ours), at its live volume and pan; a stopped sound is cut short.
class SdlAudioBackend : public SoundBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // Opens the audio device; false (logged) when there is none: then it stays silent.
  bool open();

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
};

}  // namespace rt
