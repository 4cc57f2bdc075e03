#pragma once

#include "core/FailureReporter.h"

#include <QList>
#include <QString>

// The column copies of the record containers (copyIntoMe, copyToInternal),
// with the check of the column numbers they are given. Columns are numbered
// from 1.
namespace RecordColumnCopy {

// Column `which` takes the values for the rows both have. A column the
// container lacks changes nothing; it is shown when `tell` is set.
template <typename Rows, typename T>
void fill(Rows& rows, int which, const QList<T>& values, bool tell)
{
    if (!Rows::isColumnNumber(which)) {
        if (tell)
            FailureReporter::show(QStringLiteral("copyIntoMe passed a <which> value that is out of bounds"));
        return;
    }
    rows.fillColumnOf(which, values);
}

// Column `destination` becomes a copy of column `source`; a column the
// container lacks is shown under the container's label and changes nothing.
template <typename Rows>
void within(Rows& rows, int destination, int source, const QString& label)
{
    if (destination == source)
        return;
    if (!Rows::isColumnNumber(destination)) {
        FailureReporter::show(label + QStringLiteral(":copyToInternal passed a <destination> that is out of range"));
        return;
    }
    if (!Rows::isColumnNumber(source)) {
        FailureReporter::show(label + QStringLiteral(":copyToInternal passed a <source> that is out of range"));
        return;
    }
    rows.copyColumnOf(destination, source);
}

}  // namespace RecordColumnCopy
