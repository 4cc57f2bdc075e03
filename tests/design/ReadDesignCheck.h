#pragma once

#include "persistence/SavingFixture.h"
#include "support/RefusalWording.h"
#include "support/DesignWriteFixture.h"
#include "support/DoorEntry.h"

#include "DesignFixtures.h"
#include "DesignState.h"
#include "ProFile.h"
#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/PolyKayak.h"
#include "geometry/XsecGroup.h"

#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <vector>

// Reading designs that must be refused or must open, compute and keep: the
// design-file reader and the older professional file reader side by side.
namespace ReadCheck {

using DesignFixtures::Design;
using DesignFixtures::Form;

// The design as an older professional file, line by line as that edition
// laid it out (angles in radians, each control point on two lines).
inline ProFile olderFile(const Design& d)
{
    ProFile file(static_cast<int>(d.deck.size()));
    const auto& v = d.values;
    const int lineOfRow[][2] = {
        {3, 2},   {4, 3},   {5, 1},   {6, 4},   {7, 5},   {8, 6},   {9, 7},   {10, 8},  {11, 9},  {16, 11},
        {17, 10}, {18, 12}, {19, 13}, {20, 14}, {21, 15}, {22, 17}, {23, 16}, {24, 18}, {25, 19}, {26, 20},
        {27, 21}, {32, 22}, {33, 24}, {34, 25}, {35, 23}, {36, 26}, {37, 27}, {38, 28}, {39, 29}, {40, 30},
        {41, 31}, {42, 32}, {43, 33}, {44, 34}, {45, 35}, {50, 36}, {51, 40}, {52, 41}, {53, 45}, {54, 38},
        {55, 42}, {56, 37}, {57, 39}, {58, 39}, {59, 43}, {60, 43}, {68, 48}, {69, 49}};
    for (const auto& [line, row] : lineOfRow)
        file.set(line, QString::number(v[static_cast<size_t>(row)]));
    file.set(66, QString::number(v[46] / 57.29577951, 'f', 9));
    file.set(67, QString::number(v[47] / 57.29577951, 'f', 9));
    file.set(2, d.name).set(73, d.note);
    for (int i = 0; i < d.deck.size(); ++i)
        file.deckPoint(i, d.deck[i].x(), d.deck[i].y());
    return file;
}

// Everything computed from the open design that a window shows or sums:
// every section's sizes, every station polygon's vertices and areas, and the
// hull's totals.
inline std::vector<double> figures(Kayak& kayak)
{
    std::vector<double> out;
    for (const CrossSection& s : kayak.XG->axXS) {
        for (const double x : {s.rArea, s.rDeckHt, s.rSeamHt, s.rDraft, s.rSeamHalfWth, s.rWatHalfWth,
                               s.rWetSurOneSec})
            out.push_back(x);
    }
    PolyKayak& hull = *kayak.PolyVorn;
    hull.BuildFor(kayak);
    for (int j = 1; j <= hull.polyNum; ++j) {
        const PolyXS& p = hull.axPoly[static_cast<size_t>(j)];
        out.insert(out.end(), {p.area, p.circumference, p.centerOfGravity});
        if (p.rFlat) {
            for (int r = 0; r <= p.rFlat->uBound(); ++r)
                out.insert(out.end(), {p.rFlat->get1(r), p.rFlat->get2(r), p.rFlat->get3(r), p.rFlat->get4(r)});
        }
    }
    out.insert(out.end(), {hull.totalSurfaceCM2, hull.totalCenterGravity, hull.polyWaterline,
                           static_cast<double>(hull.TotalVolumeCM3)});
    return out;
}

inline int firstNotFinite(const std::vector<double>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i]))
            return static_cast<int>(i);
    }
    return -1;
}

enum class Reader { DesignFile, OlderFile };

// Which tweaks a design file holds points for, and which of them it has in
// use.
struct Tweaks {
    const char* name;
    bool rocker;
    bool rockerOn;
    bool seamWidth;
    bool seamWidthOn;
};

// Every value of the store but the day it was saved, as read the first time
// and as read again.
inline void expectSameValues(const DesignState& again, const DesignState& read)
{
    for (int row = 1; row <= WriteReadCore::iLastParameter; ++row) {
        if (row != WriteReadCore::iDaysSince2010) {
            EXPECT_EQ(again.values.value(row), read.values.value(row)) << WriteReadCore::parameterName(row).toStdString();
        }
    }
}

class ReadDesignCheck : public SavingFixture {
protected:
    // The design held before a file is read is readied, as the program
    // holds every design that entered.
    void SetUp() override
    {
        SavingFixture::SetUp();
        core().GetNewKayakReady(fixtureWrite());
        dialogs.messages.clear();
    }

    QString write(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("design%1").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString fileOf(const Design& d, Reader reader)
    {
        if (reader == Reader::DesignFile)
            return write(DesignFixtures::document(d, Form::Version1));
        return write(olderFile(d).text().toUtf8());
    }
    // Read as the windows read a file: one entry through the door, a
    // refusal told as not opened.
    bool open(const QString& path, Reader reader)
    {
        return readThroughDoor(*app.Vorn, [&](const DesignWrite& write) {
            return reader == Reader::DesignFile ? core().openSP(write, path) : core().openProFile(write, path);
        });
    }

    // A refused file: its one message, and the open design, its tweak curves
    // and every folder as they were.
    void expectRefused(const QString& path, Reader reader, const QString& reason)
    {
        expectRefusedByGate(path, reader, reason);
    }
    // A file the design gate refuses: its message is the refusal as it
    // stands, and that the file was not opened.
    void expectRefusedByGate(const QString& path, Reader reader, const QString& refusal)
    {
        const QString told = refusal + QStringLiteral(" The file was not opened.");
        expectRefusedWith(path, reader, told);
        EXPECT_EQ(RefusalWording::faults(told, RefusalWording::Of::File), QStringList()) << told.toStdString();
    }
    void expectRefusedWith(const QString& path, Reader reader, const QString& message)
    {
        dialogs.messages.clear();
        const DesignState before = DesignState::of(core());
        const auto data = folderContents(AppFolders::dataFolder());
        EXPECT_FALSE(open(path, reader));
        EXPECT_EQ(dialogs.messages.join(QStringLiteral("|")).toStdString(), message.toStdString());
        EXPECT_TRUE(DesignState::of(core()) == before);
        EXPECT_EQ(folderContents(AppFolders::dataFolder()), data);
    }

    // An opened file: every figure finite, and the design saved and opened
    // again gives the same values, texts, deck and figures. What the section
    // solvers report about the hull they build is no concern here.
    void expectOpensAndKeeps(const QString& path, Reader reader)
    {
        dialogs.messages.clear();
        ASSERT_TRUE(open(path, reader)) << dialogs.messages.value(0).toStdString();
        const std::vector<double> first = figures(*app.Vorn);
        EXPECT_EQ(firstNotFinite(first), -1) << "of " << first.size() << " figures";
        const DesignState read = DesignState::of(core());

        const QString saved = folder.filePath(QStringLiteral("saved%1").arg(files));
        ASSERT_TRUE(core().saveCurrentKayakData(saved));
        ASSERT_TRUE(open(saved, Reader::DesignFile)) << dialogs.messages.join(QStringLiteral("|")).toStdString();
        const DesignState again = DesignState::of(core());
        expectSameValues(again, read);
        EXPECT_EQ(again.texts, read.texts);
        EXPECT_EQ(again.deck, read.deck);
        const std::vector<double> second = figures(*app.Vorn);
        EXPECT_TRUE(second == first) << "figures differ after the design was saved and opened again";
    }

    QTemporaryDir folder;
    int files = 0;
};

const Reader bothReaders[] = {Reader::DesignFile, Reader::OlderFile};

inline const char* nameOf(Reader reader)
{
    return reader == Reader::DesignFile ? "design file" : "older file";
}

}  // namespace ReadCheck
