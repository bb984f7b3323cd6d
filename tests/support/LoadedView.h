#pragma once
// The Qt window over an installed form, loaded as the program loads it: the
// view exists first, then the load runs.

#include "handlers/FormEvents.h"
#include "qt/view/FormView.h"
#include "support/InstalledForm.h"

namespace orevin::testing {

struct LoadedView : InstalledForm {
    LoadedView() { Form_Load(form); }
    FormView view{form};
};

} // namespace orevin::testing
