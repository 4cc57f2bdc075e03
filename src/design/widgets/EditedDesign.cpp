/*
 * Looks the open design up through the application on each call and keeps no reference; store only
 * sets the number, and telling the tracker takes a separate announce.
 */
#include "design/widgets/EditedDesign.h"

#include "app/App.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"

#include <QLatin1String>

Kayak& EditedDesign::design()
{
    return *App::instance().Vorn;
}

int EditedDesign::stored(int index)
{
    return design().storedNow(index);
}

void EditedDesign::store(const DesignWrite& write, int index, int value)
{
    design().kayakCore->nowInts(write).set2(index, value);
}

void EditedDesign::announce(const char* key)
{
    design().UM->ItemChanged(QLatin1String(key));
}
