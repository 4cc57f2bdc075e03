/*
 * Keeps one design pointer and its hook for the whole program, replaced together by install and
 * cleared together when that same design is forgotten.
 */
#include "geometry/OpenDesign.h"

#include <utility>

namespace {

DesignParts* openDesign = nullptr;
std::function<void()> profileHook;

}  // namespace

void OpenDesign::install(DesignParts* design, std::function<void()> showProfile)
{
    openDesign = design;
    profileHook = std::move(showProfile);
}

DesignParts* OpenDesign::current()
{
    return openDesign;
}

void OpenDesign::showProfile()
{
    // Calling an empty std::function would throw.
    if (profileHook)
        profileHook();
}

void OpenDesign::forget(const DesignParts* design)
{
    if (openDesign == design)
        install(nullptr, nullptr);
}
