// The yardstick for the music: the bare window of bare_window.cpp playing a
// piece through SDL2_mixer with plain library use (its defaults, the device
// at the mixer's usual rate, the soundfont by SDL_SOUNDFONTS), once; with
// no such file, the window alone. A key press or a click hides the window,
// then closes the mixer and ends.
//
//     bench_plain_player MUSIC_FILE
#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void keyPressEvent(QKeyEvent*) override { end(); }
    void mousePressEvent(QMouseEvent*) override { end(); }

private:
    void end()
    {
        hide();
        QApplication::quit();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Window window;
    window.setWindowTitle(QStringLiteral("Plain"));
    QLabel label(QStringLiteral("Оревин"), &window);
    label.move(100, 100);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Mix_Music* music = nullptr;
    // Nothing to play: the window alone, no audio at all.
    const bool hasMusic = QFile::exists(QString::fromLocal8Bit(argv[1]));
    if (hasMusic && SDL_Init(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {
        music = Mix_LoadMUS(argv[1]);
        if (music)
            Mix_PlayMusic(music, 1);
    }
    const int code = QApplication::exec();
    if (hasMusic) {
        Mix_HaltMusic();
        if (music)
            Mix_FreeMusic(music);
        Mix_CloseAudio();
        SDL_Quit();
    }
    return code;
}
