#include "qt/app/WarmUp.h"

#include "handlers/Layout.h"
#include "handlers/Startup.h"
#include "platform/Paths.h"
#include "qt/system/PictureFiles.h"

namespace orevin {

void warmUpForLoad(std::string_view switches)
{
    if (!commandLineShowsCalendar(switches))
        return;
    prefetchPictureFile(backgroundPicturePath(processPathRoots()));
}

} // namespace orevin
