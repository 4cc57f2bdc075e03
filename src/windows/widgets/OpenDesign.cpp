/*
 * Reaches the open design through the application object to read and write its current integers by
 * index and to report changed items. Storing does not itself call announce.
 */
#include "windows/widgets/OpenDesign.h"

#include "app/App.h"
#include "design/Kayak.h"
#include "design/UpToDateManager.h"
#include "design/WriteReadCore.h"

#include <QLatin1String>

Kayak& OpenDesign::design()
{
    return *App::instance().Vorn;
}

int OpenDesign::stored(int index)
{
    return design().kayakCore->coreNow_Int.get2(index);
}

void OpenDesign::store(int index, int value)
{
    design().kayakCore->coreNow_Int.set2(index, value);
}

void OpenDesign::announce(const char* key)
{
    design().UM->ItemChanged(QLatin1String(key));
}
