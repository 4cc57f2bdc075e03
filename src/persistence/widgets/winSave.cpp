/*
 * Builds the Save As window by hand and runs the save behind its Save button. Both fields start
 * from string slots of the core's current design, 0 for the name and 1 for the note, and Save puts
 * them back into the same slots before the design is written. The window closes as accepted only
 * after a successful write; a refused name, a failed write or an exception leaves it open.
 */
#include "persistence/widgets/winSave.h"

#include "app/App.h"
#include "core/FailureReporter.h"
#include "core/WriteReadCore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <exception>

// The flags ask for a title bar without a close button, so the window is left by Cancel, Escape or
// a successful save.
winSave::winSave()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Save Options"));
    setFixedSize(655, 494);

    const WriteReadCore& core = *App::instance().Vorn->kayakCore;
    auto* sfName = new QLabel(QStringLiteral("Save As"), this);
    sfName->setGeometry(131, 14, 85, 21);
    sfName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_efName = new QLineEdit(core.coreNow_Str.get2(0), this);
    m_efName->setObjectName(QStringLiteral("efName"));
    m_efName->setGeometry(228, 14, 300, 22);
    auto* stNote = new QLabel(QStringLiteral("Design Note"), this);
    stNote->setGeometry(277, 55, 87, 20);
    m_taNote = new QPlainTextEdit(core.coreNow_Str.get2(1), this);
    m_taNote->setObjectName(QStringLiteral("taNote"));
    m_taNote->setGeometry(20, 80, 615, 340);
    m_pbSaveXML = new QPushButton(QStringLiteral("Save"), this);
    m_pbSaveXML->setObjectName(QStringLiteral("pbSaveXML"));
    m_pbSaveXML->setGeometry(456, 454, 80, 20);
    // Without this, Enter in the name field would press a button, as a dialog's push buttons are
    // auto-default.
    m_pbSaveXML->setAutoDefault(false);
    m_pbCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pbCancel->setObjectName(QStringLiteral("pbCancel"));
    m_pbCancel->setGeometry(566, 454, 69, 20);
    m_pbCancel->setAutoDefault(false);

    connect(m_pbSaveXML, &QPushButton::clicked, this, &winSave::pbSaveXML_Action);
    connect(m_pbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void winSave::pbSaveXML_Action()
{
    try {
        App& app = App::instance();
        WriteReadCore& core = *app.Vorn->kayakCore;
        // The note is stored before the name is checked, so it stays in the core even if this
        // attempt stops.
        core.coreNow_Str.set2(1, m_taNote->toPlainText());
        if (App::isTutorName(m_efName->text())) {
            // The cleared field makes the empty-name check below end the attempt.
            m_efName->clear();
            FailureReporter::show(
                QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a new design."));
        }
        const QString name = m_efName->text();
        if (name.isEmpty()) {
            FailureReporter::show(QStringLiteral("Need to provide a name for the boat."));
            return;
        }
        core.coreNow_Str.set2(0, name);
        // A design that was not written stays changed, so the user can try
        // again.
        if (!core.saveDesign())
            return;
        core.UpdateSnapAndStartAfterSave();
        app.WM->RefreshWindowTitle();
        app.Vorn->fDirty = false;
        FailureReporter::show(core.coreNow_Str.get2(0) + QStringLiteral(" saved."));
        accept();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("winSave"),
                                                               QStringLiteral("pbSaveXML_Action")));
    }
}
