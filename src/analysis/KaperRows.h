#pragma once

#include "analysis/ResistanceSlots.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <array>

class KaperBoat;

// The rows of the resistance window's reserve list as texts, columns 1 to 51
// (the tick column 0 has no text): key, name, creation time, the fourteen
// stored values, then the total, frictional and residual resistance at the
// eleven speeds and the note on one line. Numbers are written in the C
// locale, so they read back as the numbers shown.
namespace KaperRows {

constexpr int Columns = 52;
constexpr int FirstTotal = 18;
constexpr int FirstFriction = 29;
constexpr int FirstResidual = 40;
constexpr int Note = 51;

// The eight inputs of the resistance model: LWL, EWL (ft), wetted surface
// (sq ft), displacement (lb), BWL (ft), Cp, LCB, half angle of entry (deg).
using Inputs = std::array<double, 8>;

// The model's resistance at the eleven speeds for the inputs; a value that
// is not finite counts as 0.
ResistanceSlots::Curves resistances(KaperBoat& model, const Inputs& inputs);

// Whether a stored row can be listed: its eight inputs hold whole numbers,
// its other values whole numbers or nothing, and the model gives its curves
// without a failure (which is held, not shown).
bool readable(const QSqlRecord& row, KaperBoat& model);
// A stored row, its curves computed with the model.
QStringList stored(const QSqlRecord& row, KaperBoat& model);
// The open design just stored: its fourteen values in thousandths and the
// curves of its slot.
QStringList current(int key, const QString& name, const QString& created, const std::array<int, 14>& thousandths,
                    const ThreeDoubleArray& curves);
// A design entered by hand: its eight inputs and their curves.
QStringList manual(int key, const QString& name, const QString& created, const Inputs& inputs,
                   const ResistanceSlots::Curves& curves);

}  // namespace KaperRows
