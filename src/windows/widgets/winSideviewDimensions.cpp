#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "core/Kayak.h"
#include "core/Pref.h"
#include "core/WriteReadCore.h"
#include "core/general/UnitText.h"

#include <QLabel>

using enum WriteReadCore::Index;

namespace {

int stored(WriteReadCore::Index index)
{
    return App::instance().Vorn->kayakCore->coreNow_Int.get2(index);
}

// The imperial twin of a length in millimetres, by the preference.
QString lengthTwin(int mm)
{
    switch (App::instance().Prefer->Imperial) {
    case 1:
        return GeneralMethods::sFeetInch(mm);
    case 2:
        return GeneralMethods::sDecimalFeet(mm);
    default:
        return QString();
    }
}

void load(Ef_PosIntCmMm* field, int minAllow, int maxAllow, int value)
{
    field->maxAllow = maxAllow;
    field->minAllow = minAllow;
    field->Value = value;
    field->OK_Promulgate();
}

}  // namespace

void winSideview::openDimensionFields()
{
    guarded(QStringLiteral("tfLocLowRk Open"), [this] { tfLocLowRk_Open(); });
    guarded(QStringLiteral("tfLength Open"), [this] { tfLength_Open(); });
    guarded(QStringLiteral("tfEnter Open"), [this] { tfEnter_Open(); });
    guarded(QStringLiteral("tfLeave Open"), [this] { tfLeave_Open(); });
    guarded(QStringLiteral("tfLocSeamLow Open"), [this] { tfLocSeamLow_Open(); });
}

void winSideview::tfLength_Open()
{
    // A hull shorter than 400 mm leaves no room for the stations the other
    // fields keep apart.
    load(tfLength, 400, 9999, stored(iLength));
    lzLengthImp->setText(lengthTwin(tfLength->Value));
}

void winSideview::tfEnter_Open()
{
    load(tfEnter, 10, stored(iLeave) - 200, stored(iEnter));
}

void winSideview::tfLeave_Open()
{
    load(tfLeave, stored(iEnter) + 200, stored(iLength) - 10, stored(iLeave));
}

void winSideview::tfLocLowRk_Open()
{
    load(tfLocLowRk, stored(iEnter) + 100, stored(iLeave) - 100, stored(iRockLocMaxDrft));
}

void winSideview::tfLocSeamLow_Open()
{
    load(tfLocSeamLow, 100, stored(iLength) - 100, stored(iSeamLocHtLow));
}
