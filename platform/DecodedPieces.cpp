#include "platform/DecodedPieces.h"

#include <atomic>
#include <cstring>
#include <utility>

namespace orevin {

namespace {

constexpr int bytesPerFrame = 4; // 16-bit stereo

// Beyond the library's defaults. Only the samples of the instruments a piece
// selects are read, when it selects them, not the whole General MIDI
// soundfont. The shipped piece's notes and their release tails reach 70
// voices; at 48 only the quietest tails are cut short, at the level of 16-bit
// rounding, and each voice more takes memory.
constexpr struct {
    const char* name;
    int value;
} synthesiserSettings[] = {{"synth.dynamic-sample-loading", 1}, {"synth.polyphony", 48}};
// As loud as the mixer's own synthesiser at full music volume.
constexpr double synthesiserGain = 1.2;

class MidiPiece : public DecodedPiece {
public:
    explicit MidiPiece(const AudioLibrary& audio) : audio_(audio) {}
    MidiPiece(const MidiPiece&) = delete;
    MidiPiece& operator=(const MidiPiece&) = delete;
    ~MidiPiece() override
    {
        if (player_)
            audio_.delete_fluid_player(player_);
        if (synth_)
            audio_.delete_fluid_synth(synth_);
        if (settings_)
            audio_.delete_fluid_settings(settings_);
    }

    bool load(const std::string& piece, const RegularFile& soundFont, int rate)
    {
        settings_ = audio_.new_fluid_settings();
        if (!settings_)
            return false;
        for (const auto& setting : synthesiserSettings)
            audio_.fluid_settings_setint(settings_, setting.name, setting.value);
        audio_.fluid_settings_setnum(settings_, "synth.sample-rate", rate);
        audio_.fluid_settings_setnum(settings_, "synth.gain", synthesiserGain);
        synth_ = audio_.new_fluid_synth(settings_);
        // Read through the descriptor already checked to be a regular file.
        const std::string font = "/proc/self/fd/" + std::to_string(soundFont.descriptor());
        if (!synth_ || audio_.fluid_synth_sfload(synth_, font.c_str(), 1) == FLUID_FAILED)
            return false;
        player_ = audio_.new_fluid_player(synth_);
        return player_ && audio_.fluid_player_add_mem(player_, piece.data(), piece.size()) == FLUID_OK &&
               audio_.fluid_player_play(player_) == FLUID_OK;
    }

    void fill(Uint8* stream, int bytes) override
    {
        audio_.fluid_synth_write_s16(synth_, bytes / bytesPerFrame, stream, 0, 2, stream, 1, 2);
    }

    bool sounding() const override { return audio_.fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING; }

private:
    const AudioLibrary& audio_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
};

class Mp3Piece : public DecodedPiece {
public:
    Mp3Piece(const AudioLibrary& audio, RegularFile file) : audio_(audio), file_(std::move(file)) {}
    Mp3Piece(const Mp3Piece&) = delete;
    Mp3Piece& operator=(const Mp3Piece&) = delete;
    ~Mp3Piece() override
    {
        if (decoder_)
            audio_.mpg123_delete(decoder_);
    }

    bool load(int rate)
    {
        decoder_ = audio_.mpg123_new(nullptr, nullptr);
        if (!decoder_)
            return false;
        // Its complaints about a damaged file would go to stderr.
        audio_.mpg123_param(decoder_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        // Mono is doubled and other rates resampled to the device's.
        audio_.mpg123_format_none(decoder_);
        audio_.mpg123_format(decoder_, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        long foundRate = 0;
        int channels = 0;
        int encoding = 0;
        return audio_.mpg123_open_fd(decoder_, file_.descriptor()) == MPG123_OK &&
               audio_.mpg123_getformat(decoder_, &foundRate, &channels, &encoding) == MPG123_OK;
    }

    void fill(Uint8* stream, int bytes) override
    {
        auto size = static_cast<std::size_t>(bytes);
        while (size > 0 && !ended_) {
            std::size_t got = 0;
            const int result = audio_.mpg123_read(decoder_, stream, size, &got);
            stream += got;
            size -= got;
            if (result != MPG123_NEW_FORMAT)
                ended_ = result != MPG123_OK || got == 0;
        }
        std::memset(stream, 0, size);
    }

    bool sounding() const override { return !ended_; }

private:
    const AudioLibrary& audio_;
    RegularFile file_;
    mpg123_handle* decoder_ = nullptr;
    std::atomic<bool> ended_ = false; // written by the mixer's thread
};

} // namespace

std::unique_ptr<DecodedPiece> synthesisedMidi(const AudioLibrary& audio, const std::string& piece,
                                              const RegularFile& soundFont, int rate)
{
    auto midi = std::make_unique<MidiPiece>(audio);
    return midi->load(piece, soundFont, rate) ? std::move(midi) : nullptr;
}

std::unique_ptr<DecodedPiece> decodedMp3(const AudioLibrary& audio, RegularFile file, int rate)
{
    auto mp3 = std::make_unique<Mp3Piece>(audio, std::move(file));
    return mp3->load(rate) ? std::move(mp3) : nullptr;
}

} // namespace orevin
