// Starts one program on the X display and measures it from outside, so the
// program needs no hook of its own:
//   - when its window is mapped, and when its first picture reaches the screen
//     (the DAMAGE extension reports every drawing on the root window and the
//     windows in it);
//   - the frames that follow: drawings that arrive within a few milliseconds of
//     each other are one frame (one flush of the backing store);
//   - once it has settled, its CPU time over an idle window and its memory.
//
//     bench_window_probe --title NAME [--settle MS] [--idle MS] [--frames] -- PROGRAM [ARGS...]
//
// Prints key=value lines; times are milliseconds from the fork. The fill is
// the run of frames after the first picture; the frames that recur during the
// idle window (the clock's) and a lone frame far from any other are no part of it.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Drawings closer than this belong to one flush: a frame.
constexpr double frameJoinMs = 3.0;
constexpr double mapTimeoutMs = 30000.0;
// A frame this far from every other is no part of an animation.
constexpr double aloneMs = 250.0;

struct Options {
    std::string title;
    int settleMs = 3000;
    int idleMs = 20000;
    bool listFrames = false;
    char** command = nullptr;
};

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void add(const Box& other)
    {
        x0 = std::min(x0, other.x0);
        y0 = std::min(y0, other.y0);
        x1 = std::max(x1, other.x1);
        y1 = std::max(y1, other.y1);
    }
    auto key() const { return std::tie(x0, y0, x1, y1); }
    bool operator<(const Box& other) const { return key() < other.key(); }
};

struct Frame {
    double atMs; // of its first drawing
    double lastMs;
    Box box;
};

pid_t child = 0;

// The program runs in a process group of its own, so whatever it starts (a
// tracer's tracee, say) ends with it.
void endChild(int)
{
    if (child > 0)
        kill(-child, SIGKILL);
    _exit(3);
}

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

[[noreturn]] void usage()
{
    std::fputs("usage: bench_window_probe --title NAME [--settle MS] [--idle MS] [--frames] -- PROGRAM [ARGS...]\n",
               stderr);
    std::exit(2);
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--title" && hasValue)
            options.title = argv[++i];
        else if (arg == "--settle" && hasValue)
            options.settleMs = std::atoi(argv[++i]);
        else if (arg == "--idle" && hasValue)
            options.idleMs = std::atoi(argv[++i]);
        else if (arg == "--frames")
            options.listFrames = true;
        else if (arg == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            break;
        } else
            usage();
    }
    if (options.title.empty() || !options.command)
        usage();
    return options;
}

// CPU time of every thread alive now, in nanoseconds: finer than the clock
// ticks of /proc/PID/stat, which an idle window of a few seconds needs.
double cpuNs(pid_t pid)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(folder.c_str());
    if (!tasks)
        return -1;
    double total = 0;
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(folder + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (stat >> onCpu)
            total += onCpu;
    }
    closedir(tasks);
    return total;
}

// User and system time of the whole process, exited threads included.
double processCpuMs(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int n = 3; fields >> field; ++n) {
        if (n == 14)
            utime = std::atof(field.c_str());
        if (n == 15) {
            stime = std::atof(field.c_str());
            break;
        }
    }
    return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Kibibytes of VmRSS, RssAnon, RssFile and RssShmem.
std::vector<std::pair<std::string, long>> memory(pid_t pid)
{
    std::vector<std::pair<std::string, long>> found;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        for (const char* name : {"VmRSS", "RssAnon", "RssFile", "RssShmem"}) {
            const std::string prefix = std::string(name) + ":";
            if (line.rfind(prefix, 0) == 0)
                found.emplace_back(name, std::atol(line.c_str() + prefix.size()));
        }
    }
    return found;
}

class Screen {
public:
    Screen()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) {
            std::fputs("bench_window_probe: no X display\n", stderr);
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fputs("bench_window_probe: the X server has no DAMAGE extension\n", stderr);
            std::exit(2);
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // A round trip: the server watches before the program starts.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~Screen() { xcb_disconnect(connection_); }

    // Handles the events that come until the deadline (a monotonic time).
    template <typename OnMap, typename OnDamage>
    void watchUntil(double deadlineMs, OnMap onMap, OnDamage onDamage)
    {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const double at = nowMs();
                const int type = event->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY) {
                    // The calendar on X11 is placed by itself, not by a window manager
                    // (override-redirect): its title alone tells it from a menu or a tooltip.
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    onMap(at, titleOf(map->window));
                } else if (type == damageEvent_) {
                    const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    const xcb_rectangle_t& a = damage->area;
                    onDamage(at, Box{a.x, a.y, a.x + a.width, a.y + a.height});
                }
                free(event);
            }
            if (xcb_connection_has_error(connection_))
                return;
            const double left = deadlineMs - nowMs();
            if (left <= 0)
                return;
            poll(&fd, 1, static_cast<int>(left) + 1);
        }
    }

private:
    std::string titleOf(xcb_window_t window)
    {
        auto* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        if (!reply)
            return {};
        std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                          static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        free(reply);
        return title;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damageEvent_ = 0;
};

pid_t launch(char** command)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Never outlives the probe, however the probe ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        setpgid(0, 0);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    setpgid(pid, pid);
    return pid;
}

void stop(pid_t pid)
{
    kill(-pid, SIGTERM);
    bool ended = false;
    for (int i = 0; i < 300 && !ended; ++i) {
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
        if (!ended)
            usleep(10000);
    }
    kill(-pid, SIGKILL);
    if (!ended)
        waitpid(pid, nullptr, 0);
}

struct FillFigures {
    int frames = 0;
    double endMs = -1;
    double longestGapMs = -1;
};

// The fill: the frames after the first picture and before the idle window,
// less those whose box recurs during the idle window (the clock's seconds) and
// those that stand alone, far from any other (a line centred once, later).
FillFigures fillOf(const std::vector<Frame>& frames, double idleFromMs)
{
    std::set<Box> recurring;
    for (const Frame& frame : frames) {
        if (frame.atMs >= idleFromMs)
            recurring.insert(frame.box);
    }
    std::vector<double> candidates{frames.front().atMs};
    for (std::size_t i = 1; i < frames.size() && frames[i].atMs < idleFromMs; ++i) {
        if (!recurring.count(frames[i].box))
            candidates.push_back(frames[i].atMs);
    }
    FillFigures fill;
    double previousMs = candidates.front();
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const bool nearPrevious = candidates[i] - candidates[i - 1] < aloneMs;
        const bool nearNext = i + 1 < candidates.size() && candidates[i + 1] - candidates[i] < aloneMs;
        if (!nearPrevious && !nearNext)
            continue;
        ++fill.frames;
        fill.longestGapMs = std::max(fill.longestGapMs, candidates[i] - previousMs);
        fill.endMs = previousMs = candidates[i];
    }
    return fill;
}

struct Figures {
    timespec start;
    double mappedMs;
    double readableMs;
    FillFigures fill;
    double settledCpuMs;
    double idleCpuMsPerMinute;
    std::vector<std::pair<std::string, long>> memory;
};

void report(const Figures& f)
{
    // For lining the times up with another tool's wall-clock log (strace -ttt).
    std::printf("start_epoch_s=%ld.%06ld\n", static_cast<long>(f.start.tv_sec), f.start.tv_nsec / 1000);
    std::printf("map_ms=%.1f\nreadable_ms=%.1f\n", f.mappedMs, f.readableMs);
    std::printf("fill_frames=%d\nfill_ms=%.1f\nfill_longest_gap_ms=%.1f\n", f.fill.frames,
                f.fill.endMs < 0 ? -1.0 : f.fill.endMs - f.readableMs, f.fill.longestGapMs);
    std::printf("settled_cpu_ms=%.0f\n", f.settledCpuMs);
    std::printf("idle_cpu_ms_per_min=%.1f\n", f.idleCpuMsPerMinute);
    for (const auto& [name, kib] : f.memory)
        std::printf("%s_kib=%ld\n", name.c_str(), kib);
}

void listFrames(const std::vector<Frame>& frames)
{
    for (const Frame& frame : frames)
        std::fprintf(stderr, "frame %.1f..%.1f ms box %d,%d-%d,%d\n", frame.atMs, frame.lastMs, frame.box.x0,
                     frame.box.y0, frame.box.x1, frame.box.y1);
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    Screen screen;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, endChild);

    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    const double start = nowMs();
    child = launch(options.command);
    double mapped = -1;
    std::vector<Frame> frames;
    const auto onMap = [&](double at, const std::string& title) {
        if (mapped < 0 && title == options.title)
            mapped = at - start;
    };
    const auto onDamage = [&](double at, const Box& box) {
        if (mapped < 0)
            return;
        const double ms = at - start;
        if (!frames.empty() && ms - frames.back().lastMs < frameJoinMs) {
            frames.back().lastMs = ms;
            frames.back().box.add(box);
        } else {
            frames.push_back({ms, ms, box});
        }
    };

    // Up to the first picture after the map.
    for (double deadline = start + mapTimeoutMs; frames.empty() && nowMs() < deadline;) {
        screen.watchUntil(std::min(deadline, nowMs() + 50), onMap, onDamage);
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fputs("bench_window_probe: the program ended before its window showed\n", stderr);
            return 1;
        }
    }
    if (frames.empty()) {
        std::fprintf(stderr, "bench_window_probe: no window '%s' drew within %.0f ms\n", options.title.c_str(),
                     mapTimeoutMs);
        stop(child);
        return 1;
    }
    const double idleFrom = start + frames.front().atMs + options.settleMs;
    screen.watchUntil(idleFrom, onMap, onDamage);
    const double settledCpuMs = processCpuMs(child);
    const double cpuBefore = cpuNs(child);
    const double idleStart = nowMs();
    screen.watchUntil(idleStart + options.idleMs, onMap, onDamage);
    const double cpuAfter = cpuNs(child);
    const double idleMs = nowMs() - idleStart;
    const auto rss = memory(child);
    stop(child);

    Figures figures{wall,
                    mapped,
                    frames.front().atMs,
                    fillOf(frames, idleFrom - start),
                    settledCpuMs,
                    idleMs > 0 ? (cpuAfter - cpuBefore) / 1e6 * 60000.0 / idleMs : 0.0,
                    rss};
    report(figures);
    if (options.listFrames)
        listFrames(frames);
    return 0;
}
