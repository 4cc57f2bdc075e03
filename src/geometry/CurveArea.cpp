#include "geometry/CurveArea.h"

#include "app/App.h"
#include "core/Kayak.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"

CurveArea::CurveArea(Kayak& owner)
    : owner(owner)
{
    if (App::exists() && App::instance().Prefer)
        iDispOrMaxArea = App::instance().Prefer->Disp_MaxArea;
}

double CurveArea::rAreaAtPoint(int station)
{
    const Str1Int1Array& store = owner.kayakCore->coreNow_Int;
    return WriteReadCore::rGetAreaAtPoint(station, store.get2(1), store.get2(2), store.get2(3), store.get2(4),
                                          store.get2(5), store.get2(6), store.get2(7), store.get2(8),
                                          store.get2(9));
}

void CurveArea::DisplacementFromMaxArea()
{
}

void CurveArea::CalcDispPrisCOB()
{
    owner.UM->CB_Up2D = true;
}
