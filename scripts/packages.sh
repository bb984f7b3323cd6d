# The Debian packages each command needs, sourced by setup.sh and
# install-footprint.sh; apt-get installs them without recommends.

# Building and running: compiler, CMake, Qt and its Wayland platform,
# SDL2_mixer with the headers of the MIDI synthesiser and the MP3 decoder the
# player drives itself, libjpeg, fontconfig (its configuration read ahead
# while the display connects), xcb with its RENDER extension (the X server
# draws the monitors' covers) and XInput (whose events tell a lost grab), and
# the font and soundfont the program looks for.
RUN_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-wayland libsdl2-mixer-dev libfluidsynth-dev libmpg123-dev libjpeg-dev
    libfontconfig-dev libxcb1-dev libxcb-render0-dev libxcb-xinput-dev
    fonts-liberation2 timgm6mb-soundfont
)
# ./run without a display: Xvfb, and the screenshot and the key press.
HEADLESS_PACKAGES=(xvfb xauth xdotool imagemagick)
# The .deb: debhelper (with dpkg-dev, the package's tools), the copy of the
# tree it is built in, lintian.
PACKAGE_PACKAGES=(build-essential debhelper rsync lintian)
# The tests: GoogleTest, the faked clock, strace for what a start runs, a
# second X server for two monitors, the checks of the installed files,
# XScreenSaver and the idle launchers and lockers of the README's recipes
# (with python3-gi, for the tests' own login manager and KWin's screenshots),
# the window managers (and what marco and xfwm4 need to start), a sound
# server to stop, the Wayland compositors and their screenshot and key tools,
# clang for the sanitizer and fuzz builds, and the package's tests
# (autopkgtest), its metainfo's validator and the tool that shows where two
# builds of it differ.
TEST_PACKAGES=(
    libgtest-dev python3 faketime strace file autopkgtest appstream diffoscope-minimal
    x11-utils x11-xserver-utils xserver-xephyr libxcb-damage0-dev
    desktop-file-utils libxml2-utils man-db xscreensaver
    xss-lock xautolock xsecurelock python3-gi
    xfwm4 openbox marco mutter fluxbox icewm mate-settings-daemon-common dbus-daemon pulseaudio
    weston sway swayidle grim wtype xwayland kwin-wayland
    clang libclang-rt-14-dev libfuzzer-14-dev clang-format clang-tidy codespell
)
