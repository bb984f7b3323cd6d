#include "qt/WarmUp.h"

#include "handlers/Layout.h"
#include "handlers/Startup.h"
#include "platform/Paths.h"
#include "qt/PictureFiles.h"

#include <string>

namespace orevin {

namespace {

// As QtServices::commandLine joins them, before QApplication exists.
std::string joinedArguments(int argc, const char* const argv[])
{
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            joined += ' ';
        joined += argv[i];
    }
    return joined;
}

} // namespace

void warmUpForLoad(int argc, const char* const argv[])
{
    if (!commandLineShowsCalendar(joinedArguments(argc, argv)))
        return;
    prefetchPictureFile(backgroundPicturePath(processPathRoots()));
}

} // namespace orevin
