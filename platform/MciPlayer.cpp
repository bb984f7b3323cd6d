#include "platform/MciPlayer.h"

#include "platform/AudioLibrary.h"
#include "platform/DecodedPieces.h"
#include "platform/RegularFile.h"
#include "platform/WaveHeader.h"

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace orevin {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::int32_t mciSuccess = 1;
constexpr std::int32_t mciFailure = 0;

// The synthesiser reads a MIDI piece whole into memory before it sounds; no
// real piece comes near this, a huge file in its place is no piece.
constexpr std::uint64_t largestMidiFile = 16 << 20;

constexpr const char* defaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// How often the player's thread looks whether a piece the mixer plays itself
// has ended; a decoded piece tells its end.
constexpr auto endWatch = 100ms;

// Frames the mixer renders at each wake of its thread: twice its usual, so
// the audio side wakes half as often while music plays, and a replay starts
// under 0.2 s later.
constexpr int mixerFrames = 4096;

struct VerbWord {
    std::string_view word; // with its trailing blank
    MciVerb verb;
};

constexpr VerbWord verbWords[] = {
    {"play ", MciVerb::Play},
    {"stop ", MciVerb::Stop},
};

std::string soundFontPath()
{
    const char* chosen = std::getenv("OREVIN_SOUNDFONT");
    return chosen && *chosen ? chosen : defaultSoundFont;
}

enum class PieceKind { None, Wave, Midi, Mp3 };

// By the file's extension, as the original service tells them.
PieceKind kindOf(const fs::path& file)
{
    struct Extension {
        const char* extension;
        PieceKind kind;
    };
    static constexpr Extension extensions[] = {
        {".wav", PieceKind::Wave}, {".mid", PieceKind::Midi}, {".midi", PieceKind::Midi}, {".kar", PieceKind::Midi},
        {".mp3", PieceKind::Mp3},  {".mpg", PieceKind::Mp3},  {".mpeg", PieceKind::Mp3},  {".mad", PieceKind::Mp3},
    };
    const std::string extension = file.extension().string();
    for (const Extension& known : extensions) {
        if (::strcasecmp(extension.c_str(), known.extension) == 0)
            return known.kind;
    }
    return PieceKind::None;
}

// MIDI sounds at the rate its synthesiser needs, anything else at the mixer's usual one.
int deviceRateFor(PieceKind kind)
{
    return kind == PieceKind::Midi ? midiSampleRate : MIX_DEFAULT_FREQUENCY;
}

// The mixer reads the piece while it plays, through the descriptor already
// checked to be a regular file, never by its name again.
SDL_RWops* readerOf(const AudioLibrary& sdl, int descriptor)
{
    FILE* stream = ::fdopen(descriptor, "rb");
    if (!stream) {
        ::close(descriptor);
        return nullptr;
    }
    SDL_RWops* reader = sdl.SDL_RWFromFP(stream, SDL_TRUE);
    if (!reader)
        std::fclose(stream);
    return reader;
}

void discardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Failures are told by the command's result alone, yet the libraries under the
// mixer write their own complaints to stderr: ALSA when the machine has no sound
// card, the MIDI synthesiser on odd files, SDL when it picks an unusual driver.
void quietenAudioLibraries(const AudioLibrary& sdl)
{
    sdl.SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);

    using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setAlsaHandler = reinterpret_cast<int (*)(AlsaHandler)>(sdl.find("snd_lib_error_set_handler")))
        setAlsaHandler(discardAlsaMessage);

    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        sdl.fluid_set_log_function(level, nullptr, nullptr);
}

struct Job {
    MciCommand command;
    PathRoots roots;
};

// Everything of the audio side, touched by the player's thread alone: the
// libraries, the device, the piece last played and its soundfont.
class AudioSide {
public:
    // pieceEnded: called by the mixer's thread when a decoded piece is over.
    explicit AudioSide(std::function<void()> pieceEnded) : pieceEnded_(std::move(pieceEnded)) {}
    AudioSide(const AudioSide&) = delete;
    AudioSide& operator=(const AudioSide&) = delete;
    ~AudioSide() { close(); }

    std::int32_t run(const Job& job)
    {
        try {
            const fs::path file = resolveWindowsPath(job.command.path, job.roots);
            const bool done = job.command.verb == MciVerb::Play ? play(file) : stop(file);
            return done ? mciSuccess : mciFailure;
        } catch (...) {
            // The caller stores the result and goes on; a failure is a result like any other.
            return mciFailure;
        }
    }

    bool loaded() const { return sdl_ != nullptr; }

    // Whether the piece sounding tells its end (pieceEnded), or has to be watched.
    bool tellsItsEnd() const { return decoded_ != nullptr; }

    bool sounding() const
    {
        if (decoded_)
            return decoded_->sounding();
        return sdl_ && sdl_->Mix_PlayingMusic() != 0;
    }

    // The device closed and the libraries unloaded; stop still answers for
    // the file last played.
    void close()
    {
        if (!sdl_)
            return;
        halt();
        sdl_->Mix_CloseAudio();
        sdl_->SDL_Quit();
        sdl_.reset();
        soundFont_.reset();
        // What the libraries freed goes back to the system, not only to malloc.
        ::malloc_trim(0);
    }

private:
    struct Piece {
        Mix_Music* music = nullptr;
        std::unique_ptr<DecodedPiece> decoded;
    };

    static void fillFromDecoded(void* side, Uint8* stream, int bytes)
    {
        const AudioSide& audio = *static_cast<AudioSide*>(side);
        audio.decoded_->fill(stream, bytes);
        if (!audio.decoded_->sounding())
            audio.pieceEnded_();
    }

    void halt()
    {
        // Once unhooked, the mixer's thread no longer reads the decoded piece.
        sdl_->Mix_HookMusic(nullptr, nullptr);
        decoded_.reset();
        sdl_->Mix_HaltMusic();
        if (music_)
            sdl_->Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    bool play(const fs::path& file)
    {
        Piece piece = load(file);
        // Reading a soundfont leaves its freed scratch scattered in this
        // thread's heap, which only a trim gives back to the system.
        ::malloc_trim(0);
        if (!piece.music && !piece.decoded)
            return false;
        // Cuts off whatever was sounding.
        halt();
        if (piece.decoded) {
            decoded_ = std::move(piece.decoded);
            sdl_->Mix_HookMusic(fillFromDecoded, this);
        } else if (sdl_->Mix_PlayMusic(piece.music, 1) != 0) {
            sdl_->Mix_FreeMusic(piece.music);
            return false;
        }
        music_ = piece.music;
        lastPlayed_ = file.lexically_normal();
        return true;
    }

    bool stop(const fs::path& file)
    {
        if (lastPlayed_.empty() || file.lexically_normal() != lastPlayed_)
            return false;
        if (sdl_)
            halt();
        return true;
    }

    // Everything a play does before the sound starts.
    Piece load(const fs::path& file)
    {
        // Opened before the device, so a missing file costs no device.
        const PieceKind kind = kindOf(file);
        std::optional<RegularFile> opened = RegularFile::open(file);
        if (!opened || kind == PieceKind::None)
            return {};
        std::string start(waveHeaderBytes, '\0');
        const ssize_t got = ::pread(opened->descriptor(), start.data(), start.size(), 0);
        start.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        // A WAV header no sound has would crash the mixer or swell it.
        if (kind == PieceKind::Wave && !waveHeaderPlayable(start))
            return {};
        std::optional<std::string> midi;
        if (kind == PieceKind::Midi && !(midi = readRegularFile(file, largestMidiFile)))
            return {};
        int rate = 0;
        if (!openAudio(deviceRateFor(kind), rate))
            return {};
        if (kind == PieceKind::Midi)
            return {nullptr, soundFont_ ? synthesisedMidi(*sdl_, *midi, *soundFont_, rate) : nullptr};
        if (kind == PieceKind::Mp3)
            return {nullptr, decodedMp3(*sdl_, std::move(*opened), rate)};
        SDL_RWops* source = readerOf(*sdl_, opened->release());
        return {source ? sdl_->Mix_LoadMUSType_RW(source, MUS_WAV, SDL_TRUE) : nullptr, nullptr};
    }

    // The rate counts only when the device opens: one that is open already
    // keeps its rate, so a play never cuts off what sounds before it can
    // succeed. `rate` is the device's.
    bool openAudio(int wanted, int& rate)
    {
        if (!sdl_ && !openDevice(wanted))
            return false;
        Uint16 format = 0;
        int channels = 0;
        // The pieces decoded here are stereo.
        return sdl_->Mix_QuerySpec(&rate, &format, &channels) != 0 && channels == 2;
    }

    bool openDevice(int rate)
    {
        // The soundfont is opened as any other file: only a regular one, never waited on.
        soundFont_ = RegularFile::open(soundFontPath());
        LoadedAudioLibrary sdl = loadAudioLibrary();
        if (!sdl)
            return false;
        // SDL would otherwise take over SIGINT and SIGTERM, and the program would no
        // longer end on them.
        sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        quietenAudioLibraries(*sdl);
        if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            sdl->Mix_OpenAudio(rate, AUDIO_S16SYS, 2, mixerFrames) != 0) {
            sdl->SDL_Quit();
            return false;
        }
        sdl_ = std::move(sdl);
        return true;
    }

    std::function<void()> pieceEnded_;
    LoadedAudioLibrary sdl_;
    std::optional<RegularFile> soundFont_;
    Mix_Music* music_ = nullptr;
    std::unique_ptr<DecodedPiece> decoded_;
    fs::path lastPlayed_; // of the last successful play; empty before any
};

} // namespace

struct MciPlayer::Shared {
    Shared()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        readEnd = ends[0];
        writeEnd = ends[1];
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared()
    {
        for (int end : {readEnd, writeEnd}) {
            if (end >= 0)
                ::close(end);
        }
    }

    // With the mutex held: the result, and a byte for the notifier.
    void tell(std::int32_t result)
    {
        results.push_back(result);
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    }

    std::mutex mutex; // held for the queues and the end told, never across a call into the audio side
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<std::int32_t> results;
    bool abandoned = false;
    std::atomic<bool> sounding = false;
    std::atomic<bool> deviceOpen = false;
    bool pieceEnded = false; // told by the mixer's thread
    int readEnd = -1;
    int writeEnd = -1;
};

namespace {

void serve(const std::shared_ptr<MciPlayer::Shared>& shared)
{
    // Named, so that whoever looks at the process sees which thread is the music's.
    ::pthread_setname_np(::pthread_self(), "orevin-music");
    AudioSide audio([&shared] {
        {
            // Set under the mutex, so the wait below cannot miss it.
            const std::lock_guard told(shared->mutex);
            shared->pieceEnded = true;
        }
        shared->wake.notify_one();
    });
    std::unique_lock lock(shared->mutex);
    for (;;) {
        if (!shared->jobs.empty()) {
            const Job job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
            lock.unlock();
            const std::int32_t result = audio.run(job);
            shared->sounding = audio.sounding();
            shared->deviceOpen = audio.loaded();
            lock.lock();
            shared->tell(result);
            continue;
        }
        if (shared->abandoned)
            break;
        if (!audio.loaded()) {
            shared->wake.wait(lock, [&] { return !shared->jobs.empty() || shared->abandoned; });
            continue;
        }
        lock.unlock();
        // Once the piece is over, nothing of the audio side stays.
        const bool sounding = audio.sounding();
        if (!sounding)
            audio.close();
        shared->sounding = sounding;
        shared->deviceOpen = audio.loaded();
        lock.lock();
        const auto woken = [&] {
            return !shared->jobs.empty() || shared->abandoned || std::exchange(shared->pieceEnded, false);
        };
        if (sounding && audio.tellsItsEnd())
            shared->wake.wait(lock, woken);
        else if (sounding)
            shared->wake.wait_for(lock, endWatch, woken);
    }
}

} // namespace

std::optional<MciCommand> parseMciCommand(std::string_view text)
{
    for (const VerbWord& v : verbWords) {
        if (!text.starts_with(v.word))
            continue;
        const std::string_view quoted = text.substr(v.word.size());
        if (quoted.size() < 3 || quoted.front() != '"' || quoted.back() != '"')
            return std::nullopt;
        const std::string_view path = quoted.substr(1, quoted.size() - 2);
        if (path.find('"') != std::string_view::npos)
            return std::nullopt;
        return MciCommand{v.verb, std::string(path)};
    }
    return std::nullopt;
}

MciPlayer::MciPlayer() : shared_(std::make_shared<Shared>()) {}

MciPlayer::~MciPlayer()
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->abandoned = true;
    }
    shared_->wake.notify_one();
}

void MciPlayer::send(const MciCommand& command, const PathRoots& roots)
{
    const std::lock_guard lock(shared_->mutex);
    if (!started_) {
        try {
            // The thread holds what it shares, so it may outlive the player.
            std::thread(serve, shared_).detach();
            started_ = true;
        } catch (...) {
            // No thread, no music: the command fails as without a device.
            shared_->tell(mciFailure);
            return;
        }
    }
    shared_->jobs.push_back({command, roots});
    shared_->wake.notify_one();
}

int MciPlayer::resultsNotifier() const
{
    return shared_->readEnd;
}

std::vector<std::int32_t> MciPlayer::takeResults()
{
    char drained[64];
    while (shared_->readEnd >= 0 && ::read(shared_->readEnd, drained, sizeof drained) > 0) {
    }
    const std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->results, {});
}

bool MciPlayer::started() const
{
    return started_;
}

bool MciPlayer::sounding() const
{
    return shared_->sounding;
}

bool MciPlayer::deviceOpen() const
{
    return shared_->deviceOpen;
}

} // namespace orevin
