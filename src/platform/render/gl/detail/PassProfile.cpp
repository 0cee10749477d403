/*
 * Adds up wall-clock time per pass name across the profiled frames and reports each pass's average
 * per frame. BeginFrame and Mark share one running timestamp, so BeginFrame has to come before a
 * frame's first Mark.
 */
#include "platform/render/gl/detail/PassProfile.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/gl/detail/GlApi.h"

namespace farm::gl {

void PassProfile::BeginFrame() {
    if (!_enabled) return;
    glFinish();
    ++_frames;
    _last = std::chrono::steady_clock::now();
}

void PassProfile::Mark(std::string_view pass) {
    // Before the first BeginFrame there is no start time to measure from, so the mark is ignored.
    if (!_enabled || _frames == 0) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    for (size_t i = 0; i < _count; ++i)
        if (_passes[i].name == pass) {
            _passes[i].seconds += seconds;
            return;
        }
    // With all 64 slots taken, a new name's time is dropped; `_last` has already moved on, so the
    // next pass is not charged for it.
    if (_count < _passes.size()) _passes[_count++] = {std::string(pass), seconds};
}

std::string PassProfile::Summary() const {
    if (_frames == 0 || _count == 0) return "nothing drawn";
    std::array<Pass, kMaxPasses> sorted = _passes;
    std::sort(sorted.begin(), sorted.begin() + std::ptrdiff_t(_count),
              [](const Pass& a, const Pass& b) { return a.seconds > b.seconds; });
    std::string out;
    double total = 0;
    for (size_t i = 0; i < _count; ++i) {
        char part[96];
        // Two frames that booked 0.004 s and 0.006 s to a pass give 0.010 * 1000 / 2, printed as
        // 5.00.
        std::snprintf(part, sizeof part, "%s%s %.2f", out.empty() ? "" : ", ", sorted[i].name.c_str(),
                      sorted[i].seconds * 1000.0 / double(_frames));
        out += part;
        total += sorted[i].seconds;
    }
    char sum[64];
    std::snprintf(sum, sizeof sum, " (%.2f in all)", total * 1000.0 / double(_frames));
    return out + sum;
}

}  // namespace farm::gl
