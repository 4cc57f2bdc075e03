// What the user typed into a window that keeps it until it closes (the
// particulars note) reaches the design it was typed for, or is asked about,
// by every route that lets another design in, starts a new one, saves under
// another name or quits: never another design. Each route is taken through
// the menus by mouse, the open dialog and the start window as a user takes
// them; the question is answered Save, Don't Save or Cancel.

#include "OpenRoutes.h"

#include "analysis/PriorStability.h"
#include "analysis/StoredCurveSeed.h"
#include "analysis/widgets/winParticular.h"
#include "analysis/widgets/winStable.h"
#include "controls/widgets/AquaAboutBox.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "design/widgets/winSave.h"
#include "persistence/DesignFolders.h"
#include "windows/widgets/winCurveArea.h"

#include <QCheckBox>
#include <QDir>
#include <QSqlQuery>
#include <QTreeWidget>

#include <ostream>
#include <string>
#include <vector>

using DesignFixtures::Design;
using DesignFixtures::Form;
using OpenRoutes::MenuWindow;

namespace {

const QString alphaNote = QStringLiteral("Alpha note");
const QString typedNote = QStringLiteral("Alpha note edited");
const QString betaNote = QStringLiteral("Beta note");

Design named(const QString& name, const QString& note)
{
    Design d = DesignFixtures::tutor();
    d.name = name;
    d.note = note;
    return d;
}

enum class Route { Open, NewThenOpenDesign, NewThenRecent, SaveAs, RestoreTutor, Quit, QuitOverAbout };
enum class Answer { None, Save, DontSave, Cancel };

struct Row {
    Route route;
    Answer answer;
};

const char* routeName(Route r)
{
    static const char* const names[] = {"FileOpen",     "FileNew_OpenDesign", "FileNew_Recent", "FileSaveAs",
                                        "RestoreTutor", "Quit",               "Quit_OverAbout"};
    return names[static_cast<int>(r)];
}

const char* answerName(Answer a)
{
    static const char* const names[] = {"", "Save", "DontSave", "Cancel"};
    return names[static_cast<int>(a)];
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << routeName(row.route) << ' ' << answerName(row.answer);
}

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (Route r : {Route::Open, Route::NewThenOpenDesign, Route::NewThenRecent, Route::Quit, Route::QuitOverAbout}) {
        for (Answer a : {Answer::Save, Answer::DontSave, Answer::Cancel})
            all.push_back({r, a});
    }
    all.push_back({Route::SaveAs, Answer::None});
    all.push_back({Route::RestoreTutor, Answer::None});
    return all;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    std::string name = routeName(info.param.route);
    if (info.param.answer != Answer::None)
        name += std::string("__") + answerName(info.param.answer);
    return name;
}

// Whether the route takes another design in once the question is answered.
bool lets(const Row& row)
{
    return row.route == Route::Open || row.route == Route::NewThenOpenDesign || row.route == Route::NewThenRecent;
}

class TypedTextRoutes : public OpenRoutes::OpenFromEveryWindowBase, public ::testing::WithParamInterface<Row> {
protected:
    TypedTextRoutes()
    {
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            inTheDesignsFolder << designsFile(QLatin1String(name));
    }

    static QString designsFile(const QString& name)
    {
        return QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(name);
    }

    static QString textOf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("(no file %1)").arg(path);
        return QString::fromUtf8(file.readAll());
    }

    QString heldNote() const { return app.Vorn->kayakCore->coreNow_Str.get2(1); }
    bool unchanged() const
    {
        return app.Vorn->kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start"));
    }

    // Beta in the designs folder, listed among the recent designs.
    void betaAmongTheRecent()
    {
        QFile written(designsFile(QStringLiteral("Beta")));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(DesignFixtures::document(named(QStringLiteral("Beta"), betaNote), Form::Version1));
        written.close();
        QSqlQuery insert(app.Vorn->kayakCore->rsqlDB.rsqlDB());
        insert.prepare(QStringLiteral("INSERT INTO OpenSave (Design, LastOpen, InDesignFolder, LOA, WtrLnLth, "
                                      "WtrLnWth, SeamWth, DsgnNote) VALUES ('Beta', '2012-03-04 09:15:00', 1, 5000, "
                                      "4750, 530, 580, ?)"));
        insert.addBindValue(betaNote);
        ASSERT_TRUE(insert.exec());
    }

    // Alpha opened from the start window (or the tutor, the one design
    // Restore Tutor is offered for), the particulars shown from the menu and
    // " edited" typed at the end of its note.
    winParticular* noteTyped(bool tutor)
    {
        winBegin* start = startWindow();
        if (tutor) {
            QTest::mouseClick(start->pbTutor, Qt::LeftButton);
            settle();
            EXPECT_TRUE(App::isTutorName(app.designName()));
        } else {
            openDesignFromTheStartWindow(fileOf(named(QStringLiteral("Alpha"), alphaNote)));
            EXPECT_EQ(app.designName(), QStringLiteral("Alpha"));
            EXPECT_EQ(heldNote(), alphaNote);
        }
        noteBefore = heldNote();
        static const MenuWindow particulars{QStringLiteral("ToolParticular"), WindowManager::Particular};
        auto* window = qobject_cast<winParticular*>(showFromMenu(particulars));
        if (!window)
            return nullptr;
        TaNoHighAsciiNoTilde* note = window->taNote;
        EXPECT_TRUE(note->isVisible());
        QTest::mouseClick(note->viewport(), Qt::LeftButton);
        EXPECT_TRUE(note->hasFocus());
        QTest::keyClick(note, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(note, QStringLiteral(" edited"));
        EXPECT_EQ(note->text(), noteBefore + QStringLiteral(" edited"));
        return window;
    }

    // File > Save As, the name "Gamma" typed, the note left as the save
    // window shows it, then Save.
    void saveAsGamma()
    {
        bool answered = false;
        // Looked for while it may come: the menu is opened first.
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, &look, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* save = qobject_cast<winSave*>(window);
                if (!save || !save->isVisible())
                    continue;
                look.stop();
                answered = true;
                shownBySave = save->taNote()->text();
                save->efName()->setFocus();
                save->efName()->selectAll();
                QTest::keyClicks(save->efName(), QStringLiteral("Gamma"));
                QTest::mouseClick(save->pbSaveXML(), Qt::LeftButton);
                return;
            }
        });
        look.start();
        choose(QStringLiteral("FileSaveAs"));
        look.stop();
        EXPECT_TRUE(answered) << "no Save As window came";
    }

    // The start window's recent design of that name, opened by a double
    // click.
    void openRecent(const QString& name)
    {
        winBegin* start = winBegin::instance();
        QTreeWidget* list = start->lbOldDesign;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) != name)
                continue;
            const QPoint at = list->visualItemRect(list->topLevelItem(i)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            settle();
            return;
        }
        ADD_FAILURE() << "the start window lists no " << name.toStdString();
    }

    QString shownBySave;
    QString noteBefore;
};

TEST_P(TypedTextRoutes, TheNoteReachesTheDesignItWasTypedForOrIsAskedAbout)
{
    const Row& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(betaAmongTheRecent());
    QPointer<winParticular> particulars = noteTyped(row.route == Route::RestoreTutor);
    ASSERT_FALSE(particulars.isNull());
    ASSERT_FALSE(HasFailure());
    const QString beta = fileOf(named(QStringLiteral("Beta"), betaNote));
    const qsizetype asked = dialogs.questions.size();
    const qsizetype before = dialogs.boxes.size();
    static const int codes[] = {-1, 1, 2, 0};
    if (row.answer != Answer::None)
        dialogs.answerNextConfirmation(codes[static_cast<int>(row.answer)]);

    bool quitWentOn = false;
    switch (row.route) {
    case Route::Open:
        if (row.answer != Answer::Cancel) {
            fileOpenByMouse(beta);
            break;
        }
        // Cancelled, no open dialog comes; one that came is cancelled.
        whenTheDialogWaits(QString());
        choose(QStringLiteral("FileOpen"));
        EXPECT_TRUE(poll && poll->isActive()) << "the open dialog came after Cancel";
        delete poll.data();
        break;
    case Route::NewThenOpenDesign:
    case Route::NewThenRecent:
        choose(QStringLiteral("FileNew"));
        if (row.answer == Answer::Cancel)
            break;
        ASSERT_EQ(WindowList::front(), winBegin::instance());
        EXPECT_TRUE(particulars.isNull() || !particulars->isVisible()) << "the particulars stayed open";
        ASSERT_TRUE(QTest::qWaitFor([] { return winBegin::instance()->pbOpenDesign->isEnabled(); }, 60000));
        if (row.route == Route::NewThenOpenDesign)
            openDesignFromTheStartWindow(beta);
        else
            openRecent(QStringLiteral("Beta"));
        break;
    case Route::SaveAs:
        saveAsGamma();
        break;
    case Route::RestoreTutor:
        dialogs.answerNext(true);
        choose(QStringLiteral("ToolRestoreTutor"));
        break;
    case Route::Quit:
        quitWentOn = quitByMouse();
        EXPECT_EQ(quitWentOn, row.answer != Answer::Cancel);
        break;
    case Route::QuitOverAbout: {
        // The about box opens over the particulars without closing them;
        // the quit, asked with it in front, closes the box alone.
        choose(QStringLiteral("FileAboutHalvorenLT"));
        ASSERT_EQ(WindowList::front(), AquaAboutBox::instance());
        ASSERT_FALSE(particulars.isNull());
        EventLoopRun run;
        const int result = run.until([this] { app.menuItem(QStringLiteral("FileQuit"))->trigger(); },
                                     [&run] { return run.quitRefused(); });
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        settle();
        quitWentOn = result == 0;
        EXPECT_EQ(quitWentOn, row.answer != Answer::Cancel);
        break;
    }
    }
    settle();
    const QString told = dialogs.texts(before).join(QStringLiteral(" || "));

    // The note typed counts as a change of Alpha: the routes that drop
    // or replace the design ask about it.
    if (row.answer != Answer::None) {
        ASSERT_EQ(dialogs.questions.size(), asked + 1) << "the typed note was not asked about; told: "
                                                       << told.toStdString();
        EXPECT_TRUE(dialogs.questions.last().message.contains(QStringLiteral(" - Alpha - ")))
            << dialogs.questions.last().message.toStdString();
    }
    // Saved, Alpha's file holds it.
    if (row.answer == Answer::Save) {
        EXPECT_TRUE(textOf(designsFile(QStringLiteral("Alpha"))).contains(typedNote))
            << textOf(designsFile(QStringLiteral("Alpha"))).toStdString();
    }

    if (lets(row) && row.answer != Answer::Cancel) {
        // Beta enters as its file holds it, the typed words none of its.
        EXPECT_EQ(app.designName(), QStringLiteral("Beta"));
        EXPECT_EQ(heldNote(), betaNote);
        EXPECT_TRUE(unchanged()) << "Beta counts as changed";
    } else if (row.answer == Answer::Cancel) {
        // The design stays, the typed note in it and counted.
        EXPECT_EQ(app.designName(), QStringLiteral("Alpha"));
        EXPECT_EQ(heldNote(), typedNote);
        EXPECT_FALSE(unchanged());
        if (row.route != Route::Quit && row.route != Route::QuitOverAbout) {
            ASSERT_FALSE(particulars.isNull());
            EXPECT_TRUE(particulars->isVisible());
            EXPECT_EQ(particulars->taNote->text(), typedNote);
        }
    }
    switch (row.route) {
    case Route::SaveAs: {
        // Saved under the new name with the note typed, which the
        // particulars still show.
        EXPECT_EQ(shownBySave, typedNote) << "the save window showed the note before the edit";
        EXPECT_EQ(app.designName(), QStringLiteral("Gamma"));
        EXPECT_EQ(heldNote(), typedNote);
        EXPECT_TRUE(unchanged());
        EXPECT_TRUE(textOf(designsFile(QStringLiteral("Gamma"))).contains(typedNote))
            << textOf(designsFile(QStringLiteral("Gamma"))).toStdString();
        ASSERT_FALSE(particulars.isNull());
        EXPECT_EQ(particulars->taNote->text(), typedNote);
        // Leaving the particulars changes nothing more.
        ASSERT_NE(showFromMenu({QStringLiteral("DesignCurveOfAreas"), WindowManager::CurveArea}), nullptr);
        EXPECT_EQ(heldNote(), typedNote);
        EXPECT_TRUE(unchanged());
        break;
    }
    case Route::RestoreTutor:
        // The tutor comes back whole, its own note with it: the window
        // left writes the typed words into no design put in its place.
        EXPECT_TRUE(App::isTutorName(app.designName()));
        EXPECT_EQ(heldNote(), noteBefore);
        EXPECT_TRUE(unchanged()) << "the tutor counts as changed";
        break;
    case Route::NewThenOpenDesign:
    case Route::NewThenRecent:
        if (row.answer == Answer::Cancel) {
            EXPECT_EQ(WindowList::front(), particulars.data());
        }
        break;
    default:
        break;
    }
    // Beta's files were read, never written.
    EXPECT_TRUE(textOf(beta).contains(betaNote));
    EXPECT_FALSE(textOf(beta).contains(typedNote));
    EXPECT_FALSE(textOf(designsFile(QStringLiteral("Beta"))).contains(typedNote));
    EXPECT_EQ(dialogs.failures(before), QStringList());
}

INSTANTIATE_TEST_SUITE_P(ParticularsNote, TypedTextRoutes, ::testing::ValuesIn(rows()), rowName);

// A prior result's name being typed in the stability window's list when
// File > Open lets another design in, or File > New starts one: the archive
// of the run's results, which no design change replaces, keeps it, and no
// question asks about it, a change of no design.
TEST_F(TypedTextRoutes, APriorNameBeingTypedIsKeptByTheArchiveAsAnotherDesignComesIn)
{
    for (int m = 0; m < 2; ++m)
        StoredCurveSeed::stable(app.Vorn->kayakCore->rsqlDB, QStringLiteral("Run%1").arg(m),
                                QStringLiteral("2012-01-01 10:0%1:00").arg(m));
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "File > Open" : "File > New");
        startWindow();
        openDesignFromTheStartWindow(fileOf(named(QStringLiteral("Alpha"), alphaNote)));
        ASSERT_EQ(app.designName(), QStringLiteral("Alpha"));
        static const MenuWindow stability{QStringLiteral("AnalysisStable"), WindowManager::Stable};
        auto* window = qobject_cast<winStable*>(showFromMenu(stability));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([window] { return window->laTestWt->isVisible(); }, 60000));
        settle();
        if (!window->cbPrior->isChecked())
            QTest::mouseClick(window->cbPrior, Qt::LeftButton);
        QTreeWidget* list = window->lbPrior;
        ASSERT_EQ(list->topLevelItemCount(), 2);
        const QRect cell = list->visualRect(list->model()->index(0, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != list && list->isAncestorOf(editor)) << "no name editor";
        const QString typed = open ? QStringLiteral("Renamed") : QStringLiteral("Named anew");
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, typed);
        const qsizetype asked = dialogs.questions.size();
        if (open) {
            fileOpenByMouse(fileOf(named(QStringLiteral("Beta"), betaNote)));
            EXPECT_EQ(app.designName(), QStringLiteral("Beta"));
        } else {
            choose(QStringLiteral("FileNew"));
            EXPECT_EQ(WindowList::front(), winBegin::instance());
        }
        EXPECT_EQ(dialogs.questions.size(), asked);
        ASSERT_EQ(app.OldStable->numPrior, 2);
        EXPECT_EQ(app.OldStable->GetNm(1), typed) << app.OldStable->GetNm(1).toStdString();
        EXPECT_EQ(dialogs.failures(), QStringList());
        closeEveryWindow();
    }
}

}  // namespace
