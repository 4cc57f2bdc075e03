/*
 * Reads stored whole numbers from the application's current design, looked up afresh at each call.
 */
#include "windows/widgets/SideviewDesign.h"

#include "app/App.h"
#include "design/Kayak.h"

namespace SideviewDesign {

Kayak& design()
{
    return *App::instance().Vorn;
}

int stored(WriteReadCore::Index index)
{
    return design().kayakCore->coreNow_Int.get2(index);
}

}  // namespace SideviewDesign
