#pragma once

// Hulls of every kind the entry keeps, for the tests that open each in every
// unit system: files of the entered designs, hulls laid out as Create lays
// one out (among them some shorter than a design keeps, raised to it as they
// enter) and the tutor.

#include "OpenRoutes.h"

#include "design/Kayak.h"
#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"
#include "windows/StartDesign.h"

#include <QDir>

#ifndef HALVOREN_ENTERED_DESIGNS
#error "The folder of the design files is given by the build"
#endif

namespace EveryHull {

struct Hull {
    const char* name;
    // A file of the entered designs, or a hull of that length (mm) laid out
    // as Create lays one out and saved; the tutor for neither.
    const char* file;
    int laidOutMM;
    // Whether the entry raises it to the least length a design keeps.
    bool raised;
};

inline constexpr Hull file207mm{"File207mm", "length-20.7cm-both-tweaks-on.xml", 0, true};
inline constexpr Hull laidOut211mm{"LaidOut211mm", nullptr, 211, true};
inline constexpr Hull laidOut300mm{"LaidOut300mm", nullptr, 300, true};
inline constexpr Hull tutorHull{"Tutor", nullptr, 0, false};
inline constexpr Hull waterline186mmWide{
    "Waterline186mmWide", "waterline-18.6cm-both-tweaks-on-rocker-bow-end-above-the-seam.xml", 0, false};
inline constexpr Hull hull5000mm{"Hull5000mm", "looked-at-rocker-window-switches-off-tweak-the-entry-kept.xml", 0,
                                 false};
inline constexpr Hull hull9318mm{"Hull9318mm", "rocker-repair-not-settled.xml", 0, false};

// The unit systems the preferences offer, by the number they keep, as a
// case's name ends.
inline const char* modeName(int mode)
{
    static const char* const modes[] = {"Metric", "FeetAndInches", "DecimalFeet"};
    return modes[mode];
}

}  // namespace EveryHull

class EveryHullBase : public OpenRoutes::OpenFromEveryWindowBase {
protected:
    // The file the hull opens from, laid out and saved in the case's folder
    // when it is not a file of its own.
    QString fileOfHull(const EveryHull::Hull& hull)
    {
        if (hull.file)
            return QDir(QStringLiteral(HALVOREN_ENTERED_DESIGNS)).filePath(QLatin1String(hull.file));
        if (hull.laidOutMM == 0)
            return fileOf(DesignFixtures::tutor());
        Kayak maker(Kayak::Memory::None);
        maker.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Tiny"), QString(), hull.laidOutMM,
                                   StartDesign::Average, 5000);
        maker.SV->BezDeckUpdate(fixtureWrite());
        maker.kayakCore->keepCountsWithPoints(fixtureWrite());
        const QString path = folder.filePath(QStringLiteral("Tiny"));
        EXPECT_TRUE(maker.kayakCore->saveCurrentKayakData(path));
        return path;
    }
};
