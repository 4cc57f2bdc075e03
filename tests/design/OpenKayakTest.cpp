/*
 * Drives openKayak with small files written to a temporary folder and checks which reader their
 * first line selects, or which message refuses them. The fixture swaps the kayak's core for one
 * whose two readers record the call and load a fixed 4500 mm design instead of parsing. Tests then
 * look at that record, at the scripted dialogs' messages and at the sections built afterwards.
 */
#include "core/CheckedFailure.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include "support/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// A core whose readers note what they were handed and load the tutor design.
class RecordingCore : public WriteReadCore {
public:
    explicit RecordingCore(Kayak* owner) : WriteReadCore(owner), design(owner) {}

    bool openSP(const DesignWrite&, const QString& fileName) override
    {
        // Thrown before anything is recorded or loaded, so a failed read leaves the design as it
        // was.
        if (fail)
            throw CheckedFailure("unreadable");
        reader = "xml";
        file = fileName;
        load();
        return true;
    }
    void openPro(const DesignWrite&, QTextStream& stream) override
    {
        reader = "pro";
        // Taking one line here shows where the stream stands when handed over: just past the tag
        // line.
        nextLine = stream.readLine();
        load();
    }

    bool fail = false;
    QString reader;
    QString file;
    QString nextLine;

private:
    void load()
    {
        defaultCore(fixtureWrite());
        // Differs from the default design's 5000, so a test can tell from row 1 whether a reader
        // ran.
        nowInts(fixtureWrite()).set2(1, 4500);
        nowInts(fixtureWrite()).set2(3, 4450);  // the waterline ends within the hull
        UpdateSnapAndStartAfterSave();
        // As the design readers do: the deck line follows the loaded points.
        design->SV->BezDeckUpdate(fixtureWrite());
    }

    Kayak* design;
};

class OpenKayak : public ::testing::Test {
protected:
    void SetUp() override
    {
        kayak.kayakCore.replace(fixtureWrite(), std::make_unique<RecordingCore>(&kayak));
        // The cast holds because the line above has just put a RecordingCore there; kayak keeps
        // ownership, and this pointer is valid only until the core is replaced again.
        core = static_cast<RecordingCore*>(kayak.kayakCore.get());
        dialogs.messages.clear();  // the missing memory file
    }

    QString write(const QByteArray& content)
    {
        // The counter gives each call a new name (design1, design2, ...), so files written in a
        // loop don't overwrite each other. The local QFile closes on return, which flushes the
        // content before the path is opened.
        const QString name = folder.filePath(QStringLiteral("design%1").arg(++files));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return name;
    }

    ScriptedDialogService dialogs;
    Kayak kayak;
    RecordingCore* core = nullptr;
    QTemporaryDir folder;
    int files = 0;
};

const QString notAKayakFile = QStringLiteral("This is not a kayak file");

}  // namespace

TEST_F(OpenKayak, TheHeaderCommentMarksAnXmlDesignFile)
{
    // Set beforehand so that a stale "up to date" flag is in place; sections must be built for the
    // loaded design all the same.
    kayak.UM->allXS_Up2D = true;
    // The marker is found here in lower case, behind an XML declaration and inside a quoted line.
    const QString name = write("\"<?xml version=\\\"1.0\\\"?><!--halvorenlt 1.0-->\"\n<kayak/>\n");
    kayak.openKayak(fixtureWrite(), name);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(core->reader, "xml");
    EXPECT_EQ(core->file, name);
    // The loaded design's sections are all new and solved.
    EXPECT_EQ(kayak.XG->iLenCM, 450);
    // One section per centimetre with both ends counted: 4500 mm gives stations 0 to 450, hence
    // 451.
    EXPECT_EQ(kayak.XG->axXS.size(), 451u);
    EXPECT_TRUE(kayak.UM->allXS_Up2D);
}

TEST_F(OpenKayak, TheProfessionalTagInAnyCaseOpensTheOlderReader)
{
    for (const QByteArray& content : {QByteArray("zelvanapro\r5000\r200\r"), QByteArray("\"ZelvanaPro\"\r\n5000\r\n"),
                                      QByteArray("ZELVANAPRO\n5000\n")}) {
        // Without this, the "pro" left by the previous pass would satisfy the check even if no
        // reader ran.
        core->reader.clear();
        kayak.openKayak(fixtureWrite(), write(content));
        EXPECT_EQ(core->reader, "pro") << content.constData();
        EXPECT_EQ(core->nextLine, "5000") << content.constData();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(kayak.XG->iLenCM, 450);
}

TEST_F(OpenKayak, OtherFilesAreRefusedAndChangeNothing)
{
    kayak.defaultKayak(fixtureWrite());
    const struct {
        QByteArray content;
        QString message;
    } cases[] = {
        {"Zelvana\r1\r", QStringLiteral("This is a Halvoren Classic kayak file. This can be opened by Halvoren Classic or "
                                        "HalvorenPro but not by HalvorenLT. You could convert it using HalvorenPro to a "
                                        "HalvorenPro file which could be opened by HalvorenLT")},
        {"Zelvana Classic\n", notAKayakFile},
        {"", notAKayakFile},
        {"\n<!--HalvorenLT-->\n", notAKayakFile},
        {"ZelvanaPro \n", notAKayakFile},
    };
    // The near misses matter: a marker on the second line or a blank after the tag is enough for
    // refusal.
    for (const auto& c : cases) {
        dialogs.messages.clear();
        kayak.openKayak(fixtureWrite(), write(c.content));
        EXPECT_EQ(dialogs.messages, QStringList({c.message})) << c.content.constData();
    }
    kayak.openKayak(fixtureWrite(), folder.filePath("missing"));
    // Stops the test here if nothing was reported, since last() must not be called on an empty
    // list.
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), "This is not a kayak file - you have opened a non-text file");
    EXPECT_TRUE(core->reader.isEmpty());
    EXPECT_EQ(kayak.kayakCore->coreNow_Int.get2(1), 5000);
    EXPECT_TRUE(kayak.XG->axXS.empty());
}

TEST_F(OpenKayak, AFailedReadIsReported)
{
    core->fail = true;
    kayak.openKayak(fixtureWrite(), write("<!--HalvorenLT-->\n"));
    // The exception is caught inside openKayak and reported once, without its own text
    // "unreadable"; no sections are built after it.
    EXPECT_EQ(dialogs.messages, QStringList({"--- Exception ---\nCLASS: Kayak\nMETHOD: openKayak\nKayak.openKayak"}));
    EXPECT_TRUE(kayak.XG->axXS.empty());
}
