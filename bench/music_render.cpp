// Plays muz\orevin.mid of a folder through the program's media command player
// into SDL's disk audio driver as fast as it renders, and tells the CPU time it
// took. bench/music.sh runs it for the program before and after a change.
//
//     bench_music_render FOLDER OUTPUT.raw
//
// Prints the device's rate, the seconds the piece sounded and the CPU time of
// the process from the play's answer (the piece loaded) to the piece's end.

#include "RawAudio.h"
#include "platform/MciPlayer.h"

#include <dlfcn.h>
#include <poll.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

double cpuMilliseconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_music_render FOLDER OUTPUT.raw\n");
        return 2;
    }
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", argv[2], 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1); // no waiting for a device: render as fast as it can
    const orevin::PathRoots roots{argv[1], argv[1]};
    orevin::MciPlayer player;
    const auto result = [&player] {
        for (;;) {
            pollfd watched{player.resultsNotifier(), POLLIN, 0};
            ::poll(&watched, 1, -1);
            const std::vector<std::int32_t> results = player.takeResults();
            if (!results.empty())
                return results.front();
        }
    };
    player.send({orevin::MciVerb::Play, R"(muz\orevin.mid)"}, roots);
    if (result() != 1) {
        std::fprintf(stderr, "bench_music_render: the piece did not play\n");
        return 1;
    }
    const double before = cpuMilliseconds();
    // The mixer the play loaded.
    using QuerySpec = int (*)(int*, std::uint16_t*, int*);
    void* mixer = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    const auto querySpec = mixer ? reinterpret_cast<QuerySpec>(::dlsym(mixer, "Mix_QuerySpec")) : nullptr;
    int rate = 0;
    std::uint16_t format = 0;
    int channels = 0;
    if (!querySpec || querySpec(&rate, &format, &channels) == 0) {
        std::fprintf(stderr, "bench_music_render: no device open\n");
        return 1;
    }
    ::dlclose(mixer);
    while (player.sounding())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double spent = cpuMilliseconds() - before;
    const double seconds = static_cast<double>(bench::soundingMono(argv[2]).size()) / rate;
    std::printf("rate=%d\nsounding_s=%.2f\ncpu_ms=%.0f\n", rate, seconds, spent);
    return 0;
}
