/*
 * Fills the shared confirm window with the title, question and button names used on quitting.
 */
#include "windows/widgets/winConfirmQuit.h"

winConfirmQuit::winConfirmQuit()
    : ConfirmWindow(QStringLiteral("winConfirmQuit"), QStringLiteral("Confirm Quit"),
                    QStringLiteral("Save changes before quitting?"), QStringLiteral("pbQuitNoSaveCurrent"),
                    QStringLiteral("pbQuitSaveCurrent"), 329)
{
}
