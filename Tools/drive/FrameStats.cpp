/*
 * Takes clock readings around each frame and sums them up on request. Measure adds one sample per
 * frame to each list and keeps the highest draw call and triangle counts; Take empties all of this
 * and reports percentiles, so each report covers only the frames since the one before.
 */
#include "Tools/drive/FrameStats.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

#include "Engine/platform/Screen.h"
#include "Engine/render/gl/Gl.h"
#include "Engine/scene/Scenes.h"

namespace Kestrane {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double ToHundredths(double value) { return std::round(value * 100) / 100; }

// Sorts the caller's samples in place and picks by nearest rank, without interpolating. Of 10
// samples, p50 is the 5th and p99 the 10th, the same as the maximum. With no samples every figure
// is 0, which also keeps the index from wrapping below zero.
Json Percentiles(std::vector<float>& samples) {
    std::ranges::sort(samples);
    const auto at = [&](double share) {
        return samples.empty() ? 0 : ToHundredths(samples[size_t(std::ceil(share * samples.size())) - 1]);
    };
    return Json::Object{{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

double ResidentMegabytes() {
    // The file's first two numbers are counts of pages; the total is read only to get to the
    // resident one. Both stay 0 if the file cannot be read.
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return ToHundredths(residentPages * sysconf(_SC_PAGESIZE) / (1 << 20));
}

int CountObjects() {
    int count = 0;
    Scenes::World().ForEachInTree([&](SceneObject&) { ++count; }, Inactive::Include);
    return count;
}

}  // namespace

FrameStats::FrameStats() { Gl::TimeDraws(true); }

void FrameStats::Measure(const std::function<void()>& runFrame) {
    Gl::Stats() = {};
    Gl::TakeDrawMilliseconds();
    const double workStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double frameStart = Milliseconds(CLOCK_MONOTONIC), cpuStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    runFrame();
    // Read before glFinish, so that waiting for the picture does not count as work.
    const double work = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - workStart, inDraws = Gl::TakeDrawMilliseconds();
    _workMilliseconds.push_back(float(work));
    _drawMilliseconds.push_back(float(inDraws));
    _ownMilliseconds.push_back(float(work - inDraws));
    if (Screen::IsShown()) glFinish();
    _frameMilliseconds.push_back(float(Milliseconds(CLOCK_MONOTONIC) - frameStart));
    _cpuMilliseconds.push_back(float(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart));
    _drawCalls = std::max(_drawCalls, Gl::Stats().drawCalls);
    _triangles = std::max(_triangles, Gl::Stats().triangles);
}

Json FrameStats::Take() {
    // Swapping in a fresh object resets the lists and the maxima together, and leaves the old
    // samples free to be sorted. The object count and memory below are those of the moment of the
    // call, not of the frames measured.
    FrameStats taken = std::exchange(*this, {});
    return Json::Object{
        {"frames", taken._frameMilliseconds.size()},
        {"work_ms", Percentiles(taken._workMilliseconds)},
        {"draw_ms", Percentiles(taken._drawMilliseconds)},
        {"own_ms", Percentiles(taken._ownMilliseconds)},
        {"frame_ms", Percentiles(taken._frameMilliseconds)},
        {"cpu_ms", Percentiles(taken._cpuMilliseconds)},
        {"draw_calls", taken._drawCalls},
        {"triangles", taken._triangles},
        {"objects", CountObjects()},
        {"rss_mb", ResidentMegabytes()},
    };
}

}  // namespace Kestrane
