#pragma once

#include <QString>
#include <QStringList>

// The units in which the stability comparison labels the ends of its
// righting-arm axis. The graph itself stays in centimetres of righting arm;
// a moment uses the displacement of the open design (cm³ of water, grams).
namespace RightingArmUnit {

// "GZ (cm)", "GZ (in)", "RM (m kg)", "RM (ft lbs)".
QStringList rowTexts();
// The axis caption of the unit; empty for no unit.
QString caption(int unit);
// The limit v (whole centimetres) in the unit; empty for no unit.
QString ConvertGZ_Unit(int unit, int v, double displacement);

}  // namespace RightingArmUnit
