#include "windows/widgets/winConfirmQuit.h"

winConfirmQuit::winConfirmQuit()
    : ConfirmWindow(QStringLiteral("Confirm Quit"), QStringLiteral("Save changes before quitting?"), QStringLiteral("pbQuitNoSaveCurrent"),
                    QStringLiteral("pbQuitSaveCurrent"), 329)
{
}
