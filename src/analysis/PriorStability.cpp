/*
 * Keeps a pending sweep result apart from an archive of finished ones. The curve and its details
 * are set by two separate calls, both needed before archiving, which moves them together into the
 * next place. Only the curve decides whether something is pending. An entry is spread over the
 * curve table, whose columns count from 1, and four parallel lists, whose cells count from 0, so
 * every shift or removal must treat all five alike.
 */
#include "analysis/PriorStability.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/Sing4Array.h"

PriorStability::PriorStability()
    : Name(slotCount), HeightCG(slotCount, 0), Weight(slotCount, 0), TimeCreated(slotCount)
{
}

// A negative index is reported under the given method name and dropped, while one past the last
// slot is dropped silently. The entry count is not consulted, so a cell without an archived entry
// can be written.
template <typename T>
void PriorStability::setSlot(QList<T>& cells, int index, const T& value, const char* method)
{
    if (index < 0) {
        FailureReporter::show(FailureReporter::containerText(QStringLiteral("PriorStability"),
                                                             QString::fromLatin1(method)));
        return;
    }
    if (index < slotCount)
        cells[index] = value;
}

// Unlike the writers, a negative index throws here, since there is no value to hand back for it.
template <typename T>
T PriorStability::slot(const QList<T>& cells, int index, const T& fallback)
{
    if (index < 0)
        throw CheckedFailure("no archive slot " + std::to_string(index));
    return index < slotCount ? cells[index] : fallback;
}

void PriorStability::ArchiveCurrent()
{
    if (CurrentStability.isEmpty())
        return;
    // A table without rows takes its size from the curve being archived: 181 values give rows 0 to
    // 180.
    if (GZ.uBound() == -1)
        GZ.myRedim(int(CurrentStability.size()) - 1);
    if (numPrior < slotCount) {
        ++numPrior;
    } else {
        // With the archive full, entries move down one place, lowest first, so that each is copied
        // before it is overwritten. The count stays at eight and the last place is free for the
        // new entry.
        for (int i = 1; i < numPrior; ++i) {
            GZ.CopyInternally(i, i + 1);
            HeightCG[i - 1] = HeightCG[i];
            Name[i - 1] = Name[i];
            Weight[i - 1] = Weight[i];
            TimeCreated[i - 1] = TimeCreated[i];
        }
    }
    // The third entry, for example, goes to column 3 of the table but to cell 2 of the lists.
    GZ.CopyIntoMe(numPrior, CurrentStability);
    const int k = numPrior - 1;
    HeightCG[k] = CurrentHeightCG;
    Name[k] = CurrentName;
    Weight[k] = CurrentWeight;
    TimeCreated[k] = CurrentTime;
    // Emptying the curve is what marks nothing as pending, so a second call in a row archives
    // nothing.
    CurrentStability.clear();
    CurrentHeightCG = 0;
    CurrentName.clear();
    CurrentWeight = 0;
    CurrentTime.clear();
}

void PriorStability::SetCurrentStabilityFromSing4Array4MM(const Sing4Array& table)
{
    const int n = table.uBound();
    // A table without rows has an upper bound of -1 and leaves an empty curve, which counts as no
    // pending result.
    CurrentStability.resize(std::max(n + 1, 0));
    for (int i = 0; i <= n; ++i)
        CurrentStability[i] = double(table.get4(i)) * 0.1;
}

// These details alone do not make a result pending; they wait until a curve is there as well.
void PriorStability::SetCurrentHtNmWtTime(int heightCG, const QString& name, int weight, const QString& time)
{
    CurrentHeightCG = heightCG;
    CurrentName = name;
    CurrentWeight = weight;
    CurrentTime = time;
}

int PriorStability::GetHt(int index) const
{
    return slot(HeightCG, index, 0);
}

int PriorStability::GetWt(int index) const
{
    return slot(Weight, index, 0);
}

QString PriorStability::GetNm(int index) const
{
    return slot<QString>(Name, index, QString());
}

QString PriorStability::GetTm(int index) const
{
    return slot<QString>(TimeCreated, index, QString());
}

void PriorStability::SetNm(int index, const QString& name)
{
    setSlot<QString>(Name, index, name, "SetNm");
}

void PriorStability::SetHt(int index, int heightCG)
{
    setSlot(HeightCG, index, heightCG, "SetHt");
}

void PriorStability::SetWt(int index, int weight)
{
    setSlot(Weight, index, weight, "SetWt");
}

void PriorStability::SetTm(int index, const QString& time)
{
    setSlot<QString>(TimeCreated, index, time, "SetTm");
}

void PriorStability::DeleteSinglePrior(int index)
{
    if (index < 0 || index > numPrior - 1)
        return;
    // The table closes its own gap, while the lists are shifted by hand. Deleting index 1 of four
    // entries moves cells 2 and 3 to 1 and 2, then blanks cell 3.
    GZ.DeleteAnArrayAndFillGap(index + 1);
    for (int k = index; k <= numPrior - 2; ++k) {
        Name[k] = Name[k + 1];
        TimeCreated[k] = TimeCreated[k + 1];
        HeightCG[k] = HeightCG[k + 1];
        Weight[k] = Weight[k + 1];
    }
    // Taken before the count drops; the vacated cell is blanked so that the slot readers do not
    // return the removed entry's values.
    const int last = numPrior - 1;
    Name[last].clear();
    TimeCreated[last].clear();
    HeightCG[last] = 0;
    Weight[last] = 0;
    --numPrior;
}
