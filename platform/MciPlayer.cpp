#include "platform/MciPlayer.h"

#include "platform/AudioLibrary.h"
#include "platform/RegularFile.h"
#include "platform/SynthesiserSettings.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

namespace orevin {

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t mciSuccess = 1;
constexpr std::int32_t mciFailure = 0;

// The synthesiser reads a MIDI piece whole into memory before it sounds; no
// real piece comes near this, a huge file in its place is no piece.
constexpr std::uint64_t largestMidiFile = 16 << 20;

constexpr const char* defaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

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

// The kinds the mixer itself tells by a file's extension when it opens the
// file by name; any other name is told by the file's first bytes.
Mix_MusicType musicTypeByName(const fs::path& file)
{
    struct Kind {
        const char* extension;
        Mix_MusicType type;
    };
    static constexpr Kind kinds[] = {
        {".wav", MUS_WAV}, {".mid", MUS_MID}, {".midi", MUS_MID}, {".kar", MUS_MID},
        {".mp3", MUS_MP3}, {".mpg", MUS_MP3}, {".mpeg", MUS_MP3}, {".mad", MUS_MP3},
    };
    const std::string extension = file.extension().string();
    for (const Kind& kind : kinds) {
        if (::strcasecmp(extension.c_str(), kind.extension) == 0)
            return kind.type;
    }
    return MUS_NONE;
}

// MIDI sounds at the rate its synthesiser needs, anything else at the mixer's usual one.
int deviceRateFor(Mix_MusicType type)
{
    return type == MUS_MID ? midiSampleRate : MIX_DEFAULT_FREQUENCY;
}

// What tells whether the file at a path is still the one read earlier.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileIdentity identityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

std::optional<FileIdentity> identityAt(const fs::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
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
// The synthesiser and ALSA are looked up, not linked: whichever is loaded is quietened.
void quietenAudioLibraries(const AudioLibrary& sdl)
{
    sdl.SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);

    using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setAlsaHandler = reinterpret_cast<int (*)(AlsaHandler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setAlsaHandler(discardAlsaMessage);

    using FluidLogFunction = void (*)(int, const char*, void*);
    constexpr int fluidLogLevels = 5; // panic, error, warning, information, debug
    if (auto setFluidLog = reinterpret_cast<FluidLogFunction (*)(int, FluidLogFunction, void*)>(
            dlsym(RTLD_DEFAULT, "fluid_set_log_function"))) {
        for (int level = 0; level < fluidLogLevels; ++level)
            setFluidLog(level, nullptr, nullptr);
    }
}

// Written by the mixer's thread when a piece ends and by the worker when a
// piece is prepared; read by the commands' thread.
int newsWriteEnd = -1;

void tellNews()
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(newsWriteEnd, &byte, 1);
}

// Owns everything SDL: the audio device, the mixer and the piece last played.
class MciPlayer {
public:
    static MciPlayer& instance()
    {
        static MciPlayer player;
        return player;
    }

    MciPlayer(const MciPlayer&) = delete;
    MciPlayer& operator=(const MciPlayer&) = delete;
    ~MciPlayer() { shutdown(); }

    // Loads the piece of a coming play on a worker thread, so that the
    // device, the synthesiser and its soundfont are ready when the play comes.
    void prepare(const fs::path& file)
    {
        if (audioOpen_ || preparing_.joinable() || prepared_.music)
            return;
        try {
            stillPreparing_ = true;
            preparing_ = std::thread([this, file] {
                try {
                    prepared_ = load(file);
                } catch (...) {
                    prepared_ = {};
                }
                stillPreparing_ = false;
                tellNews();
            });
        } catch (...) {
            // No thread: the play loads it itself.
            stillPreparing_ = false;
        }
    }

    bool play(const fs::path& file)
    {
        finishPreparing();
        Piece piece = takePrepared(file);
        if (!piece.music)
            piece = load(file);
        if (!piece.music)
            return false;
        // Cuts off whatever was sounding.
        if (sdl_->Mix_PlayMusic(piece.music, 1) != 0) {
            sdl_->Mix_FreeMusic(piece.music);
            return false;
        }
        if (music_)
            sdl_->Mix_FreeMusic(music_);
        music_ = piece.music;
        openedFile_ = piece.file;
        return true;
    }

    bool stop(const fs::path& file)
    {
        finishPreparing();
        if (openedFile_.empty() || file.lexically_normal() != openedFile_)
            return false;
        if (audioOpen_)
            sdl_->Mix_HaltMusic();
        return true;
    }

    int newsNotifier() const { return newsReadEnd_; }
    bool stillPreparing() const { return stillPreparing_; }

    // The device, the synthesiser and its soundfont are let go once the music
    // is over; stop still answers for the file, and the next play opens them
    // anew. A piece prepared for a play to come keeps them.
    void releaseIfEnded()
    {
        char drained[16];
        while (newsReadEnd_ >= 0 && ::read(newsReadEnd_, drained, sizeof drained) > 0) {
        }
        // The worker tells its own news when done; the caller's thread never waits for it here.
        if (stillPreparing_)
            return;
        finishPreparing();
        if (!audioOpen_ || prepared_.music || sdl_->Mix_PlayingMusic() != 0)
            return;
        closeAudio();
        // The soundfont's megabytes go back to the system, not only to malloc.
        ::malloc_trim(0);
    }

    bool playing()
    {
        finishPreparing();
        return audioOpen_ && sdl_->Mix_PlayingMusic() != 0;
    }

    void shutdown()
    {
        finishPreparing();
        discardPrepared();
        openedFile_.clear();
        closeAudio();
    }

private:
    struct Piece {
        Mix_Music* music = nullptr;
        fs::path file; // lexically normal
        FileIdentity identity;
    };

    MciPlayer()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        newsReadEnd_ = ends[0];
        newsWriteEnd = ends[1];
    }

    void closeAudio()
    {
        if (!audioOpen_)
            return;
        sdl_->Mix_HookMusicFinished(nullptr);
        sdl_->Mix_HaltMusic();
        if (music_)
            sdl_->Mix_FreeMusic(music_);
        music_ = nullptr;
        sdl_->Mix_CloseAudio();
        sdl_->Mix_Quit();
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioOpen_ = false;
    }

    // Everything a play does before the sound starts.
    Piece load(const fs::path& file)
    {
        // Opened before the device, so a missing file costs no device.
        std::optional<RegularFile> opened = RegularFile::open(file);
        const Mix_MusicType type = musicTypeByName(file);
        if (!opened || (type == MUS_MID && opened->sizeWhenOpened() > largestMidiFile) ||
            !openAudio(deviceRateFor(type)))
            return {};
        const int descriptor = opened->release();
        struct stat status {};
        if (::fstat(descriptor, &status) != 0) {
            ::close(descriptor);
            return {};
        }
        SDL_RWops* source = readerOf(*sdl_, descriptor);
        if (!source)
            return {};
        Mix_Music* loaded = sdl_->Mix_LoadMUSType_RW(source, type, SDL_TRUE);
        // Reading a soundfont leaves 1.5 MiB of freed scratch scattered in the
        // loading thread's heap, which only a trim gives back to the system.
        ::malloc_trim(0);
        if (!loaded)
            return {};
        return {loaded, file.lexically_normal(), identityOf(status)};
    }

    void finishPreparing()
    {
        if (preparing_.joinable())
            preparing_.join();
    }

    // The prepared piece when it is of this file and the file has not changed
    // since; a piece loaded for a play starts from its beginning either way.
    Piece takePrepared(const fs::path& file)
    {
        Piece piece = std::exchange(prepared_, {});
        if (piece.music && piece.file == file.lexically_normal() && identityAt(file) == piece.identity)
            return piece;
        if (piece.music)
            sdl_->Mix_FreeMusic(piece.music);
        return {};
    }

    void discardPrepared()
    {
        if (prepared_.music)
            sdl_->Mix_FreeMusic(prepared_.music);
        prepared_ = {};
    }

    // The rate counts only when the device opens: one that is open already
    // keeps its rate, so a play never cuts off what sounds before it can succeed.
    bool openAudio(int rate)
    {
        if (audioOpen_)
            return true;
        sdl_ = audioLibrary();
        if (!sdl_)
            return false;
        // SDL would otherwise take over SIGINT and SIGTERM, and the program would no
        // longer end on them.
        sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        quietenAudioLibraries(*sdl_);
        // MIDI sounds through the soundfont chosen here or not at all, never through
        // whatever other synthesiser configuration the system happens to have.
        sdl_->SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
        sdl_->Mix_SetSoundFonts(soundFontPath().c_str());
        if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // Whatever decoders there are; WAV needs none, so a partial result is no failure.
        sdl_->Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
        if (sdl_->Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 2048) != 0) {
            sdl_->Mix_Quit();
            sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        sdl_->Mix_HookMusicFinished(tellNews);
        audioOpen_ = true;
        return true;
    }

    int newsReadEnd_ = -1;
    const AudioLibrary* sdl_ = nullptr; // loaded by the first opening
    bool audioOpen_ = false;
    std::thread preparing_;
    std::atomic<bool> stillPreparing_ = false;
    Piece prepared_; // by the worker, read only after joining it
    Mix_Music* music_ = nullptr;
    fs::path openedFile_; // of the last successful play; empty before any
};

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

std::int32_t mciExecute(const std::string& command, const PathRoots& roots)
{
    try {
        const std::optional<MciCommand> parsed = parseMciCommand(command);
        if (!parsed)
            return mciFailure;
        const fs::path file = resolveWindowsPath(parsed->path, roots);
        MciPlayer& player = MciPlayer::instance();
        const bool done = parsed->verb == MciVerb::Play ? player.play(file) : player.stop(file);
        return done ? mciSuccess : mciFailure;
    } catch (...) {
        // The caller stores the result and goes on; a failure is a result like any other.
        return mciFailure;
    }
}

void mciPrepare(const std::string& command, const PathRoots& roots)
{
    try {
        const std::optional<MciCommand> parsed = parseMciCommand(command);
        if (parsed && parsed->verb == MciVerb::Play)
            MciPlayer::instance().prepare(resolveWindowsPath(parsed->path, roots));
    } catch (...) {
        // Then the play does it all itself.
    }
}

bool mciMusicPlaying()
{
    return MciPlayer::instance().playing();
}

int mciNewsNotifier()
{
    return MciPlayer::instance().newsNotifier();
}

bool mciPreparing()
{
    return MciPlayer::instance().stillPreparing();
}

void mciReleaseIfEnded()
{
    MciPlayer::instance().releaseIfEnded();
}

void mciShutdown()
{
    MciPlayer::instance().shutdown();
}

} // namespace orevin
