/*
 * Builds the modal save dialog and carries out its Save button. The constructor fills the fields
 * from the open design's stored texts. A click on Save commits what is still being typed, then
 * writes name and note and saves the design within one run of the design door, with the ticked
 * copies made after the main save. The results leave that run in local variables, and the title,
 * the summary message, the dirty flag and the closing of the window follow only when the design
 * was written.
 */
#include "design/widgets/winSave.h"

#include "app/App.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/ShownWhole.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "design/DesignDoor.h"
#include "design/DesignSaver.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignNames.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace {

// Put in front of each copy's text and not after it, so a summary without copies ends cleanly
// after its first sentence.
const QString paragraph = QStringLiteral("\n\n");

}  // namespace

// The flags ask for a title bar with a minimise button but no close button. Escape still rejects
// the window, as in any QDialog.
winSave::winSave()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Save Options"));
    setFixedSize(655, 494);
    // Copies the window's own font and changes only its pixel size, so the family and style follow
    // the application.
    const auto sized = [this](int pixels) {
        QFont f = font();
        f.setPixelSize(pixels);
        return f;
    };
    const WriteReadCore& core = *App::instance().Vorn->kayakCore;

    m_efName = new Ef_KayakName(this);
    m_efName->setObjectName(QStringLiteral("efName"));
    m_efName->setGeometry(228, 14, 198, 22);
    m_efName->setFont(sized(12));
    m_efName->reservedLeaveMessage =
        QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a new design.");
    m_efName->reservedKeyMessage = QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a new design");
    // A design's file may hold a longer name than may be typed: it shows
    // whole, the field's limit widened to it while it stands there, and each
    // edit takes the limit down with the text, never below the typing limit.
    ShownWhole::show(*m_efName, DesignNames::maxLength,
                     [this, &core] { m_efName->setText(core.coreNow_Str.get2(0)); });
    // textEdited is sent for the user's edits and not for setText, so filling the field leaves the
    // widened limit alone. With a name 3 characters over maxLength, deleting one sets the limit to
    // maxLength + 2, exactly the text left, so the name can shrink but not grow again until it is
    // below maxLength.
    connect(m_efName, &QLineEdit::textEdited, this, [this] {
        m_efName->setMaxLength(std::max(DesignNames::maxLength, static_cast<int>(m_efName->text().size())));
    });

    m_pbCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pbCancel->setObjectName(QStringLiteral("pbCancel"));
    m_pbCancel->setGeometry(566, 454, 69, 20);
    m_pbCancel->setFont(sized(13));

    auto* sfName = new QLabel(QStringLiteral("Save As"), this);
    sfName->setGeometry(131, 14, 85, 21);
    sfName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sfName->setFont(sized(13));

    m_taNote = new TaNoHighAsciiNoTilde(this);
    m_taNote->setObjectName(QStringLiteral("taNote"));
    m_taNote->setGeometry(20, 87, 615, 335);
    m_taNote->setFont(sized(12));
    m_taNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the note and does not type a tab into it; the tab order set below depends on
    // this.
    m_taNote->setTabChangesFocus(true);
    m_taNote->setText(core.coreNow_Str.get2(1));
    m_taNote->maxChar = 2000;

    auto* stNote = new QLabel(QStringLiteral("Design Note"), this);
    stNote->setGeometry(277, 55, 87, 20);
    stNote->setFont(sized(13));
    stNote->setToolTip(QStringLiteral("This note will be saved with the design. It can be viewed in the Particulars "
                                      "window (Tool Menu: Particulars)"));

    m_pbSaveXML = new QPushButton(QStringLiteral("Save"), this);
    m_pbSaveXML->setObjectName(QStringLiteral("pbSaveXML"));
    m_pbSaveXML->setGeometry(456, 454, 80, 20);

    m_cbCopyOnDesktop = new QCheckBox(QStringLiteral("Copy on Desktop"), this);
    m_cbCopyOnDesktop->setObjectName(QStringLiteral("cbCopyOnDesktop"));
    m_cbCopyOnDesktop->setGeometry(20, 434, 188, 20);
    m_cbCopySpecifiedLocation = new QCheckBox(QStringLiteral("Copy in Specified Location"), this);
    m_cbCopySpecifiedLocation->setObjectName(QStringLiteral("cbCopySpecifiedLocation"));
    m_cbCopySpecifiedLocation->setGeometry(20, 454, 188, 20);

    // The buttons are reached with the mouse only, and Return presses none.
    for (QPushButton* button : {m_pbSaveXML, m_pbCancel}) {
        button->setAutoDefault(false);
        // Without focus of its own, a click on Save takes none from the field being typed in. That
        // field therefore gets no focus-out from the click, and save() has to commit it itself.
        button->setFocusPolicy(Qt::NoFocus);
    }
    setTabOrder(m_efName, m_taNote);
    setTabOrder(m_taNote, m_cbCopyOnDesktop);
    setTabOrder(m_cbCopyOnDesktop, m_cbCopySpecifiedLocation);

    connect(m_pbSaveXML, &QPushButton::clicked, this, &winSave::pbSaveXML_Action);
    connect(m_pbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void winSave::pbSaveXML_Action()
{
    // An exception must not pass from a slot into Qt's event loop. As accept() is the last step of
    // save(), a failure caught here leaves the window open.
    try {
        save();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("winSave"),
                                                               QStringLiteral("pbSaveXML_Action")));
    }
}

void winSave::save()
{
    // The name field's and the note area's leaving rules run on what was
    // typed before anything is read; the name's also when it holds text put
    // there while it had no focus.
    FieldCommit::commitTyped(this);
    m_efName->cleanUp();
    App& app = App::instance();
    WriteReadCore& core = *app.Vorn->kayakCore;
    // Stays false on each early return inside the door's run, so one test afterwards covers a
    // missing name as well as a failed write.
    bool saved = false;
    QString desktopCopy;
    QString placeCopy;
    // The name and note typed are a change of the design; the saves write
    // the design as the door holds it once that change is judged.
    DesignDoor::run(*app.Vorn, [&](const DesignWrite& write) {
        // The note goes in before the name is checked, so a save that stops at an empty name has
        // already passed this write.
        core.nowTexts(write).set2(1, m_taNote->text());
        if (m_efName->text().isEmpty()) {
            DialogService::instance().showMessage(QStringLiteral("Need to provide a name for the boat."));
            return;
        }
        core.nowTexts(write).set2(0, m_efName->text());
        // A design that was not written stays changed and the window open,
        // so the user can try again.
        if (!core.saveDesign(write))
            return;
        saved = true;
        // Copies are tried only once the design itself is written. An empty string stands both for
        // a box not ticked and for a copy that failed; copyParagraphs reads the boxes again to
        // tell them apart.
        desktopCopy = m_cbCopyOnDesktop->isChecked() ? core.saveDesignToDesktop(write) : QString();
        placeCopy = m_cbCopySpecifiedLocation->isChecked() ? core.saveDesignToPlaceSpecified() : QString();
    });
    if (!saved)
        return;
    core.UpdateSnapAndStartAfterSave();
    // The name is read back from the design and not from the field, so the message names what is
    // stored.
    const QString summary = core.coreNow_Str.get2(0) + QStringLiteral(" saved.") + copyParagraphs(desktopCopy, placeCopy);
    app.WM->RefreshWindowTitle();
    DialogService::instance().showMessage(summary);
    // Cleared near the end: if an earlier step throws, the flag keeps its value and the window
    // stays open.
    app.Vorn->fDirty = false;
    accept();
}

// Builds one paragraph for each ticked box. With both ticked and both copies made, the result is
// "A copy, ..." for the Desktop and then "Another copy, ..." for the chosen place; with neither
// ticked it is empty.
QString winSave::copyParagraphs(const QString& desktopCopy, const QString& placeCopy) const
{
    QString text;
    const bool onDesktop = m_cbCopyOnDesktop->isChecked();
    if (onDesktop) {
        text += paragraph
            + (desktopCopy.isEmpty() ? QStringLiteral("The copy for the Desktop could not be saved.")
                                     : QStringLiteral("A copy, ") + desktopCopy
                                           + QStringLiteral(", was saved to the Desktop."));
    }
    // A place the user cancelled gets no paragraph at all. This is tested before the empty string
    // below, which is told as a failure.
    if (!m_cbCopySpecifiedLocation->isChecked() || placeCopy == DesignSaver::userCancelled)
        return text;
    if (placeCopy.isEmpty())
        return text + paragraph + QStringLiteral("The copy for the user specified location could not be saved.");
    return text + paragraph
        + (onDesktop ? QStringLiteral("Another copy, ") + placeCopy
                           + QStringLiteral(", was saved to the user specified location.")
                     : QStringLiteral("A copy, ") + placeCopy
                           + QStringLiteral(", was also saved to the user specified location."));
}
