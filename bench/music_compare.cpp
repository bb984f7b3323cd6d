// Compares two renderings of one piece, 16-bit stereo at any rates: the
// loudness of each second (RMS, dB below full scale), and the note onsets
// (a rise of the 10 ms level by 6 dB or more over the quietest of the 50 ms
// before it, matched by a rise of 3 dB or more in the other within 20 ms),
// from the first sound of each on.
//
//     bench_music_compare BEFORE.raw RATE AFTER.raw RATE
//
// Prints a line a second and a summary; exits 1 when a second's loudness
// differs by more than 1 dB or an onset has no partner within 20 ms.

#include "RawAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double silentDb = -60.0; // quieter seconds and onsets are not compared
constexpr double loudnessToleranceDb = 1.0;
constexpr double onsetToleranceS = 0.020;

struct Rendering {
    std::vector<double> mono; // -1..1
    int rate = 0;
};

Rendering read(const char* file, int rate)
{
    return {bench::soundingMono(file), rate};
}

double decibels(double meanSquare)
{
    return 10.0 * std::log10(std::max(meanSquare, 1e-12));
}

// The level in dB of each window of the given length.
std::vector<double> levels(const Rendering& r, double seconds)
{
    // Bounds by time, not a whole number of samples, so that windows at any rate stay in step.
    const auto at = [&](std::size_t k) {
        return static_cast<std::size_t>(std::lround(static_cast<double>(k) * seconds * r.rate));
    };
    std::vector<double> out;
    for (std::size_t k = 0; at(k + 1) <= r.mono.size(); ++k) {
        double sum = 0;
        for (std::size_t i = at(k); i < at(k + 1); ++i)
            sum += r.mono[i] * r.mono[i];
        out.push_back(decibels(sum / static_cast<double>(at(k + 1) - at(k))));
    }
    return out;
}

constexpr double onsetStep = 0.010;

// How much each 10 ms window is louder than the quietest of the 50 ms before it.
std::vector<double> rises(const Rendering& r)
{
    constexpr std::size_t lookBack = 5;
    const std::vector<double> level = levels(r, onsetStep);
    std::vector<double> rise(level.size(), 0.0);
    for (std::size_t i = lookBack; i < level.size(); ++i) {
        const auto from = level.begin() + static_cast<std::ptrdiff_t>(i - lookBack);
        if (level[i] > silentDb)
            rise[i] = level[i] - *std::min_element(from, from + static_cast<std::ptrdiff_t>(lookBack));
    }
    return rise;
}

// Windows where the level rises by 6 dB, at least 50 ms apart.
std::vector<std::size_t> onsets(const std::vector<double>& rise)
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < rise.size(); ++i) {
        if (rise[i] >= 6.0 && (found.empty() || i - found.back() > 5))
            found.push_back(i);
    }
    return found;
}

// Onsets of one rendering with no rise of half as much in the other within
// 20 ms: a threshold met by one and just missed by the other is no lost note.
int unmatched(const std::vector<std::size_t>& these, const std::vector<double>& otherRise)
{
    const auto reach = static_cast<std::size_t>(onsetToleranceS / onsetStep);
    int count = 0;
    for (std::size_t i : these) {
        const std::size_t from = i > reach ? i - reach : 0;
        const std::size_t to = std::min(otherRise.size(), i + reach + 1);
        const bool partner = from < to && *std::max_element(otherRise.begin() + static_cast<std::ptrdiff_t>(from),
                                                            otherRise.begin() + static_cast<std::ptrdiff_t>(to)) >= 3.0;
        count += partner ? 0 : 1;
    }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_music_compare BEFORE.raw RATE AFTER.raw RATE\n");
        return 2;
    }
    const Rendering before = read(argv[1], std::atoi(argv[2]));
    const Rendering after = read(argv[3], std::atoi(argv[4]));
    const std::vector<double> a = levels(before, 1.0);
    const std::vector<double> b = levels(after, 1.0);
    double worst = 0;
    std::printf("second  before dB  after dB  difference\n");
    for (std::size_t s = 0; s < std::min(a.size(), b.size()); ++s) {
        std::printf("%6zu  %9.2f  %8.2f  %+10.2f\n", s, a[s], b[s], b[s] - a[s]);
        if (std::max(a[s], b[s]) > silentDb)
            worst = std::max(worst, std::abs(b[s] - a[s]));
    }
    const std::vector<double> riseBefore = rises(before);
    const std::vector<double> riseAfter = rises(after);
    const std::vector<std::size_t> onsetsBefore = onsets(riseBefore);
    const std::vector<std::size_t> onsetsAfter = onsets(riseAfter);
    const int missing = unmatched(onsetsBefore, riseAfter);
    const int extra = unmatched(onsetsAfter, riseBefore);
    std::printf("length: %.2f s before, %.2f s after\n", static_cast<double>(before.mono.size()) / before.rate,
                static_cast<double>(after.mono.size()) / after.rate);
    std::printf("loudness: largest difference of a second %.2f dB (tolerance %.1f)\n", worst, loudnessToleranceDb);
    std::printf("onsets: %zu before, %zu after; without a partner within 20 ms: %d before, %d after\n",
                onsetsBefore.size(), onsetsAfter.size(), missing, extra);
    return worst <= loudnessToleranceDb && missing == 0 && extra == 0 ? 0 : 1;
}
