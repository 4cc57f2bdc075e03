#pragma once

#include "windows/widgets/winCrossX.h"
#include "support/DesignWriteFixture.h"

#include "BirdviewFixture.h"

#include "geometry/XsecGroup.h"

#include <QTimer>

// A section group that counts the passes that solve all sections.
class CountingGroup : public XsecGroup {
public:
    explicit CountingGroup(Kayak& owner) : XsecGroup(owner) {}
    void UpdateAllXS() override
    {
        ++passes;
        XsecGroup::UpdateAllXS();
    }
    int passes = 0;
};

// The tutor design, every result current, and the cross-section window opened
// over the curve of areas.
struct CrossXWindow : ::testing::Test, WindowFixtureBase<winCrossX> {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    TableWrite<Str1Int1Array> store = k.kayakCore->nowInts(fixtureWrite());
    RecordingTracker* tracker = RecordingTracker::onTutor(k);
    CountingGroup* group = nullptr;
    // What the last opening told the update tracker.
    QStringList openingKeys;

    CrossXWindow()
    {
        auto counting = std::make_unique<CountingGroup>(k);
        group = counting.get();
        k.XG = std::move(counting);
        k.UM->UpdateEverything();
        app.Prefer->Imperial = 0;
        dialogs.messages.clear();
    }

    ~CrossXWindow() override { closeWindow(); }

    // Opens the window over the window of the code.
    void open(int over = WindowManager::CurveArea)
    {
        app.WM->NewWindowIs(over);
        w = winCrossX::instance();
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // An earlier test's Shift or Control counts as held until the next
        // event without it.
        QTest::mouseClick(static_cast<QWidget*>(w->stBow), Qt::LeftButton);
        // The deferred first refresh has drawn both canvases.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !w->tiRefresh->isActive(); }, 2000));
        openingKeys = tracker->keys;
        tracker->keys.clear();
        tracker->updates.clear();
    }
};
