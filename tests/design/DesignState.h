#pragma once

#include "design/WriteReadCore.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QStringList>

// Everything of an open design a read may change, to show that a refused
// file changed nothing.
struct DesignState {
    QStringList names;
    QList<int> values;
    QStringList texts;
    QList<QPoint> deck;
    QList<QPoint> rocker;
    QList<QPoint> seamWidth;
    int rockerCount = 0;
    int seamWidthCount = 0;
    QList<int> start;
    QList<int> snap;
    QStringList startTexts;
    QStringList snapTexts;
    double clock = 0.0;
    bool fromDesignsFolder = false;
    int proDeckSoft = 0;

    bool operator==(const DesignState&) const = default;

    static QList<QPoint> points(const Int2Array& list)
    {
        QList<QPoint> out;
        for (int i = 0; i <= list.uBound(); ++i)
            out.append(QPoint(list.get1(i), list.get2(i)));
        return out;
    }

    static DesignState of(const WriteReadCore& core)
    {
        DesignState s;
        for (int i = 0; i <= core.coreNow_Int.uBound(); ++i) {
            s.names << core.coreNow_Int.get1(i);
            s.values << core.coreNow_Int.get2(i);
        }
        for (int i = 0; i <= core.coreNow_Str.uBound(); ++i)
            s.texts << core.coreNow_Str.get2(i);
        for (int i = 0; i <= core.coreNowDeck.UBound(); ++i)
            s.deck.append(QPoint(core.coreNowDeck.get1(i), core.coreNowDeck.get2(i)));
        s.rocker = points(core.rockerCurve()->rockPoints());
        s.seamWidth = points(core.seamWidthCurve()->seamWidthPoints());
        s.rockerCount = core.rockerCurve()->rockPointCount();
        s.seamWidthCount = core.seamWidthCurve()->seamWidthPointCount();
        s.start = core.coreStart_Int;
        s.snap = core.coreSnap_Int;
        s.startTexts = core.coreStart_Str;
        s.snapTexts = core.coreSnap_Str;
        s.clock = core.secondKayakSnap;
        s.fromDesignsFolder = core.designCameFromHalvorenDesigns;
        s.proDeckSoft = core.proDeckSoft;
        return s;
    }
};

// The bytes of every file in a folder and below, to show that nothing on
// disk changed.
inline QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isDir()) {
            const auto inner = folderContents(path);
            for (auto it = inner.cbegin(); it != inner.cend(); ++it)
                out.insert(name + QStringLiteral("/") + it.key(), it.value());
        } else {
            QFile file(path);
            out.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
        }
    }
    return out;
}
