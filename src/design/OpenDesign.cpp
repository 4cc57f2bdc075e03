/*
 * Keeps one pointer to the open design, which it never deletes, and a profile hook that is
 * installed and cleared with it.
 */
#include "design/OpenDesign.h"

#include <utility>

namespace {

Kayak* openDesign = nullptr;
std::function<void()> profileHook;

}  // namespace

void OpenDesign::install(Kayak* design, std::function<void()> showProfile)
{
    openDesign = design;
    profileHook = std::move(showProfile);
}

Kayak* OpenDesign::current()
{
    return openDesign;
}

void OpenDesign::showProfile()
{
    if (profileHook)
        profileHook();
}

void OpenDesign::forget(const Kayak* design)
{
    // Passing any other design leaves the installed one in place.
    if (openDesign == design)
        install(nullptr, nullptr);
}
