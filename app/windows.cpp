/*
 * Builds all three windows or none, connecting them only once all exist.
 */
#include "app/windows.h"

#include "app/create_window.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace brixo {

// Defined here, where the window types that unique_ptr deletes are complete.
Windows::Windows() = default;

Windows::~Windows()
{
    Destroy();
}

bool Windows::Create(SiteLauncher& launcher)
{
    if (!CreateWindow(main_, launcher) || !CreateWindow(help_) || !CreateWindow(about_)) {
        Destroy();
        return false;
    }
    main_->ConnectWindows(*help_, *about_);
    return true;
}

void Windows::Destroy()
{
    // Resetting an empty pointer does nothing, so partial creation and repeated calls are fine.
    about_.reset();
    help_.reset();
    main_.reset();
}

}  // namespace brixo
