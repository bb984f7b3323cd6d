// Widget tests need one QApplication for the whole run (offscreen platform).
// Its screens: the platform's own, the primary, and three monitors beside it
// (screens.json) for the covers of the monitors the calendar is not on.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OREVIN_SOURCE_DIR "/tests/qt/screens.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
