#pragma once

#include <QString>

// Yes/no and OK/cancel questions through the modal-dialog channel. The
// default-button code picks the button that Return presses: 1 the affirmative
// button, 2 the negative one, any other value neither.
namespace GeneralMethods {

// True for "Yes", false for "No" or for a window closed without an answer.
// A failure (no application object) passes to the caller.
bool fYesNo(const QString& message, int defaultButton, const QString& title);

// True for "OK", false for "Cancel", for a window closed without an answer, and
// when the question could not be asked (reported in a message box).
bool fOKCancel(const QString& message, int defaultButton, const QString& title);
// The caution window: true for "Save", false for "Don't Save" (the default)
// or for a window closed without an answer.
bool fSaveOrDontSave(const QString& message, const QString& explanation);

}  // namespace GeneralMethods
