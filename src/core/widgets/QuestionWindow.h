#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// What the yes/no and OK/cancel windows share: the caution icon, the message
// label and the two answer buttons at their places, and the answer written
// into the modal-dialog channel. The close button and Escape answer false.
class QuestionWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

public slots:
    void reject() override;

protected:
    // The window settings common to both; resizable windows keep their
    // controls in place.
    void applyWindowSettings(const QString& designTitle, bool resizable);

    QWidget* createCaution();
    QLabel* createMessage();
    // The affirmative button sits at the right, the negative one left of it.
    QPushButton* createAnswerButton(const QString& caption, const QString& name, bool affirmative);

    // The Open events of the label, the buttons and the window: they read the
    // channel.
    void showChannelMessage(QLabel* label);
    void makeDefaultWhenCodeIs(QPushButton* button, int code);
    void showChannelTitle();
    // The buttons' Action: the answer goes into the channel, then the window closes.
    void answer(bool affirmative);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* caution = nullptr;
};
