#pragma once

#include "analysis/PriorStability.h"
#include "analysis/StoredCurveSeed.h"
#include "analysis/widgets/winStable.h"
#include "app/widgets/ShellFixture.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/squColor.h"
#include "core/DesignStoreIndex.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "geometry/CurveArea.h"
#include "geometry/UpToDateManager.h"
#include "persistence/DesignFileChooser.h"
#include "support/DesignWriteFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The tutor design "RazivEvoza" with a memory database of the test folder;
// the stability window opened from the Analysis menu.
struct StableFixture : ShellFixture {
    StableFixture()
    {
        loadDesign(QStringLiteral("RazivEvoza"));
        tutorSideType = core->coreNow_Int.get2(DesignStore::iSideType);
        tutorDeckType = core->coreNow_Int.get2(DesignStore::iDeckType);
        // Every derived result current, as after reading a design.
        app.Vorn->UM->UpdateEverything();
        app.Vorn->CA->DisplacementFromMaxArea();
        MemoryFolder::clear();
        core->rsqlDB.createMemory();
        dialogs.messages.clear();
    }

    ~StableFixture() override
    {
        closeAllWindows();
        MemoryFolder::clear();
    }

    const MemoryDatabase& memory() const { return core->rsqlDB; }

    // A hull of a side and deck family; -1 keeps the tutor's.
    struct Family {
        const char* name;
        int sideType, deckType;
    };

    // The tutor's hull turned to the family, every derived result brought to
    // it.
    void takeFamily(const Family& family)
    {
        core->nowInts(fixtureWrite())
            .set2(DesignStore::iSideType, family.sideType >= 0 ? family.sideType : tutorSideType);
        core->nowInts(fixtureWrite())
            .set2(DesignStore::iDeckType, family.deckType >= 0 ? family.deckType : tutorDeckType);
        app.Vorn->UM->UpdateEverything();
        app.Vorn->CA->DisplacementFromMaxArea();
    }

    int tutorSideType = 0;
    int tutorDeckType = 0;

    // Analysis > Stability; the window shows with its interim title.
    winStable* openFromMenu()
    {
        shell._AnalysisStable_Action();
        QApplication::processEvents();
        w = winStable::instance();
        return w;
    }

    // The number typed into the field over what it showed, then the window
    // given the keyboard, which commits it.
    void typeAndLeave(EditField_PosInteger* field, int typed)
    {
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
        field->selectAll();
        QTest::keyClicks(field, QString::number(typed));
        w->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000));
    }

    // Opens the window and waits until its polygons are built.
    winStable* openReady()
    {
        openFromMenu();
        EXPECT_TRUE(QTest::qWaitFor([this] { return w->laTestWt->isVisible(); }, 10000))
            << dialogs.messages.join('\n').toStdString() << " visible " << w->isVisible() << " title "
            << w->windowTitle().toStdString();
        // What the built polygons brought is handled before the test reads.
        QCoreApplication::processEvents();
        return w;
    }

    // Presses "Create Stability Graph" and waits for the sweep's end.
    bool sweep()
    {
        // As a user would, the button is pressed once the window has drawn
        // itself at the size it opened at (its refresh after a resize
        // redraws the graph, and would take away the dots of a sweep under
        // way).
        if (!QTest::qWaitFor([this] { return !w->tiRefresh->isActive(); }, 5000))
            return false;
        QTest::mouseClick(w->pbGraph, Qt::LeftButton);
        return QTest::qWaitFor([this] { return !w->isSweeping(); }, 20000);
    }

    // One press of the arrows' up (or down) half.
    static void press(ArrowLimited* arrows, bool up)
    {
        QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
    }

    // Sets the test weight as the arrows do: one step from a neighbour.
    void setTestWeight(int kg)
    {
        w->laTestWt->setValue(kg - 1);
        press(w->laTestWt, true);
        ASSERT_EQ(w->laTestWt->value(), kg);
        w->tiHeavyLight->stop();
        w->tiHeavyLight_Action();
    }

    void setHeight(int mm)
    {
        w->laHeight->setValue(mm - 1);
        press(w->laHeight, true);
        ASSERT_EQ(w->laHeight->value(), mm);
    }

    int rows(const char* table) const { return StoredCurveSeed::rowCount(memory(), QLatin1String(table)); }

    QPointer<winStable> w;
};

// Gives the path the test names, whatever the dialog suggested.
class ChosenSaveFile : public DesignFileChooser {
public:
    QString chooseDesignFile(const QString&, const QString&) override { return {}; }
    QString chooseAnyFile() override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString& name, const QString&) override
    {
        suggested = name;
        return path;
    }
    void closeFrontWindow() override {}

    QString path;
    QString suggested;
};
