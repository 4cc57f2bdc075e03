#pragma once

#include <QComboBox>

// A pop-up menu that tells its window of a change of the selected row, the
// user's or code's, only while respondToChange is true. Windows keep it false
// while they fill the rows and select one from the design. Only the window
// writes respondToChange.
class NoChangePopUp : public QComboBox {
    Q_OBJECT
public:
    explicit NoChangePopUp(QWidget* parent = nullptr);

    bool respondToChange = false;

    // Selects the row from the design (none when the index is out of the
    // rows) without telling the window, and leaves respondToChange as it was.
    void selectQuietly(int index);

signals:
    void TellWindowChange(NoChangePopUp* popUp);
};
