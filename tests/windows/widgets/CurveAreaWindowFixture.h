/*
 * Sets up the program around a solved design and gives tests the steps a user takes in the
 * curve-of-areas window. The constructor prepares the design without showing a window, so a test
 * can still change it; open() then shows the window and sets w, which type, press and graphPixel
 * rely on. close() may come before the first open() and runs again from the destructor.
 */
#pragma once

#include "windows/widgets/winCurveArea.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "controls/CanvasSurface.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this overload through the argument's namespace, so it stands in the global one,
// as QString does.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The tutor design made ready as Tool > Restore Tutor makes it (curve,
// deck line, every section solved), and the curve-of-areas window opened on
// it as the active window.
struct CurveAreaWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    QPointer<winCurveArea> w;

    CurveAreaWindow()
    {
        Kayak& design = *app.Vorn;
        design.defaultKayak(fixtureWrite());
        design.CA->DisplacementFromMaxArea();
        design.SV->BezDeckUpdate(fixtureWrite());
        design.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        design.SV->HighestDeckDetermine();
        design.XG->myRedim();
        design.XG->UpdateAllXS();
        // Set outright, so that what tests read does not hang on the preferences App starts with.
        app.Prefer->Imperial = 0;
        app.Prefer->Disp_MaxArea = 0;
        dialogs.messages.clear();
    }

    ~CurveAreaWindow() override { close(); }

    TableWrite<Str1Int1Array> store() { return app.Vorn->kayakCore->nowInts(fixtureWrite()); }
    int stored(int index) { return store().get2(index); }

    void open()
    {
        w = winCurveArea::instance();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        // Keyboard focus needs an active window. A failed assertion leaves open() alone, not the
        // test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
    }

    void close()
    {
        if (w)
            w->close();
        // A deferred delete waits for an event loop; sent here, it runs at once and the QPointer w
        // turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    [[nodiscard]] bool focus(QWidget* control)
    {
        control->setFocus();
        return QTest::qWaitFor([control] { return control->hasFocus(); }, 1000);
    }

    // Types into the field (replacing its text) and lets the window take the
    // focus, which commits it.
    [[nodiscard]] bool type(QLineEdit* field, const QString& typed)
    {
        if (!focus(field))
            return false;
        // With the old text selected, the first key replaces it, and for an empty text one
        // Backspace clears it.
        field->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, typed);
        return focus(w) && !field->hasFocus();
    }

    void press(ArrowLimited* arrows, bool up, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(up ? arrows->upButton() : arrows->downButton(), Qt::LeftButton, keys);
    }

    QColor graphPixel(int x, int y) { return w->graph().pixel(x, y); }
};
