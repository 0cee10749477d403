// Mixing cost per device buffer: 32 looping sources, 512 stereo frames at 48 kHz from 22 kHz clips.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace farm {

static void BM_Mix32Sources(benchmark::State& state) {
    Engine engine;
    // One second of mono sound at 22050 Hz, shared by the 32 sources.
    auto clip = AudioClip::Create("loop", 22050, 1, 22050);
    for (int i = 0; i < 32; ++i) {
        auto* source = SceneObject::Create("Source")->AddComponent<AudioSource>();
        source->clip = clip;
        // At pitch 1 the clip lasts about 94 buffers (48000 / 512), so without looping the sources
        // would fall silent during the run.
        source->loop = true;
        // Pitches run from 1.00 to 1.31, so each source advances through the clip at its own rate.
        source->pitch = 1 + 0.01f * float(i);
        source->Play();
    }
    std::vector<float> out(512 * 2);
    AudioMixer& mixer = engine.Service<AudioMixer>();
    for (auto _ : state) {
        mixer.Mix(out.data(), 512, 2, 48000);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Mix32Sources);

}  // namespace farm
