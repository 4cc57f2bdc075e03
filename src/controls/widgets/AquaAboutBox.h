#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class StaticURL;

// The about window: the product's name, version, description, credits, release
// date, copyright line and a link to its home page, in a small fixed window.
// At most one exists; it reads nothing of the design and changes nothing.
class AquaAboutBox : public QWidget {
    Q_OBJECT
public:
    // The single instance, created (and filled) on first use; closing deletes
    // it, so the next call builds it anew.
    static AquaAboutBox* instance();

    // The product's home page; when empty the link is hidden.
    static QString homePageAddress;

    QWidget* Icon32() const { return icon32_; }
    QLabel* name() const { return name_; }
    QLabel* version() const { return version_; }
    QLabel* description() const { return description_; }
    QPlainTextEdit* credits() const { return credits_; }
    QLabel* copyright() const { return copyright_; }
    StaticURL* homePage() const { return homePage_; }
    QLabel* stReleaseDate() const { return stReleaseDate_; }

    // Hides a visible control of this window and closes the space it leaves:
    // every control below moves up by the gap to the next control's top and
    // the window shrinks by it. For a control with nothing below, the gap is
    // its height and the space above it.
    void hideControl(QWidget* control);

private:
    AquaAboutBox();

    void Layout();
    void CreateControls();
    void name_Open();
    void version_Open();
    void description_Open();
    void credits_Open();
    void copyright_Open();
    void homePage_Open();
    void stReleaseDate_Open();
    void Event_Open();

    QWidget* icon32_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* description_ = nullptr;
    QPlainTextEdit* credits_ = nullptr;
    QLabel* copyright_ = nullptr;
    StaticURL* homePage_ = nullptr;
    QLabel* stReleaseDate_ = nullptr;
    // In the order of creation.
    QList<QWidget*> controls;

    static QPointer<AquaAboutBox> single;
};
