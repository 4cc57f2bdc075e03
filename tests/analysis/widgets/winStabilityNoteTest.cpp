#include "analysis/widgets/winStabilityNote.h"

#include "persistence/MemoryDatabase.h"
#include "support/PlacedControls.h"
#include "support/ScriptedDialogService.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The note dialog's size and its three controls where its layout puts them.
TEST(StabilityNoteDialog, ItsControlsStandAtTheirPixelsWithTheirTexts)
{
    ScriptedDialogService dialogs;
    MemoryDatabase memory;
    QString note = QStringLiteral("calm water");
    winStabilityNote dialog(note, 0, memory);
    EXPECT_EQ(dialog.size(), QSize(433, 314));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Stability Note"));
    expectPlaced(&dialog, {
        {dialog.pbCancel, {245, 274, 69, 20}, "Cancel", 12},
        {dialog.pbSaveStabilityNote, {326, 274, 86, 20}, "Save Note", 12},
        {dialog.efStabilityNote, {20, 14, 393, 244}, nullptr, 0},
    });
    EXPECT_FALSE(dialog.pbCancel->isDefault());
    EXPECT_FALSE(dialog.pbSaveStabilityNote->isDefault());
    EXPECT_EQ(dialog.efStabilityNote->toPlainText(), QStringLiteral("calm water"));
    // The note is written in the system size, the dialog's own font.
    EXPECT_EQ(dialog.efStabilityNote->font().toString().toStdString(), dialog.font().toString().toStdString());
}
