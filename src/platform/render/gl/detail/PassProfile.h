#pragma once
// Where a frame's drawing time goes, pass by pass, for `farm --profile`. A software rasteriser
// works behind the calls that ask it to: each mark waits for it to finish (glFinish) and books the
// time since the last mark to the pass just drawn. That wait costs the overlap of one pass with the
// next, so the frame is slower while profiling; the shares are what it shows.

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace farm::gl {

class PassProfile {
public:
    void SetEnabled(bool on) { _enabled = on; }
    bool enabled() const { return _enabled; }

    /// The clock starts at the top of a frame; what was asked before it is finished first.
    void BeginFrame();
    /// Books the time since the last mark to `pass`.
    void Mark(std::string_view pass);
    /// "shadow 3.1, terrain 5.0, ..." in milliseconds a frame, the costliest first.
    std::string Summary() const;

private:
    static constexpr size_t kMaxPasses = 64;
    struct Pass {
        std::string name;
        double seconds = 0;
    };
    bool _enabled = false;
    uint64_t _frames = 0;
    std::array<Pass, kMaxPasses> _passes{};
    size_t _count = 0;
    std::chrono::steady_clock::time_point _last{};
};

}  // namespace farm::gl
