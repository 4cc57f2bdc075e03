#pragma once

#include "design/Kayak.h"
#include "design/WriteReadCore.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// What a design writes to a file, without the hour of the save, which is no
// part of the design: two designs equal as saved give the same bytes.
class SavedDesignBytes {
public:
    static QByteArray of(Kayak& kayak, const QString& file)
    {
        QFile::remove(file);
        if (!kayak.kayakCore->saveCurrentKayakData(file))
            return QByteArray("not saved");
        QFile read(file);
        if (!read.open(QIODevice::ReadOnly))
            return QByteArray("not read");
        QByteArray kept;
        for (const QByteArray& line : read.readAll().split('\n')) {
            if (!line.contains("Time Saved:"))
                kept += line + '\n';
        }
        return kept;
    }
};
