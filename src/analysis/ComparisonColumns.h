#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>

// The columns of a comparison window's two lists. The reserve list shows one
// stored row per line after its tick column; the active list copies cells of
// the reserve line (the "When" cell cut to month, day, hour and minute).
namespace ComparisonColumns {

struct Reserve {
    QString heading;
    // Pixels; 0 takes the rest of the list's width.
    int width = 0;
    bool centred = false;
    std::function<QString(const QSqlRecord&)> text;
};

struct Active {
    QString heading;
    // Share of the list's width, in percent.
    int percent = 0;
    bool centred = false;
    // The reserve cell copied (1 is the first after the tick column).
    int reserveColumn = 1;
    bool shortWhen = false;
    // Pixels; 0 takes the width from percent.
    int pixels = 0;
};

// The stored stability runs (table Stable).
QList<Reserve> stableReserve();
QList<Active> stableActive();
// The stored buoyancy-shift and friction curves (CB_Velo, Friction), whose
// key column is given.
QList<Reserve> sweepReserve(const QString& keyColumn);
QList<Active> sweepActive();
// The stored resistance designs (Kaper); the window writes the reserve texts.
QList<Reserve> kaperReserve();
QList<Active> kaperActive();

// The key in at least three digits.
QString idText(int key);
// A stored integer times the factor, in the pattern.
QString scaled(const QVariant& stored, double factor, const QString& pattern);
// "yyyy-MM-dd HH:mm:ss" cut to "MM-dd HH:mm".
QString shortWhen(const QString& when);

}  // namespace ComparisonColumns
