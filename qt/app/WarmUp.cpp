#include "qt/app/WarmUp.h"

#include "handlers/Layout.h"
#include "handlers/Startup.h"
#include "platform/Paths.h"
#include "qt/system/PictureFiles.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace orevin {

void warmUpForLoad(std::string_view switches)
{
    if (!commandLineShowsCalendar(switches))
        return;
    prefetchPictureFile(backgroundPicturePath(processPathRoots()));
    // Qt reads the configuration at the first text it measures, on the main
    // thread, unless it has been read already; reading it is safe beside Qt.
    std::thread([] { FcInit(); }).detach();
}

} // namespace orevin
