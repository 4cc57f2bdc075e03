/*
 * Fills the shared confirm window with the title, question and button names for opening another
 * design.
 */
#include "windows/widgets/winConfirmOpen.h"

winConfirmOpen::winConfirmOpen()
    : ConfirmWindow(QStringLiteral("winConfirmOpen"), QStringLiteral("Confirm Open New Design"),
                    QStringLiteral("Save changes before opening new design?"), QStringLiteral("pbOpenNoSaveCurrent"),
                    QStringLiteral("pbOpenSaveCurrent"), 325)
{
}
