// Widget tests need one QApplication for the whole run (offscreen platform).
// Its screens: the platform's own, the primary, and three monitors beside it
// (screens.json) for the covers of the monitors the calendar is not on.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests to find them, outside ctest's environment: an
    // application then would make Qt's runtime folder in /tmp.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OREVIN_SOURCE_DIR "/tests/qt/screens.json");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
