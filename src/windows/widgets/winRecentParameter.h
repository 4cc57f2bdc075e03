#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The small floating window beside the start window's recent list that shows
// the clicked design's length, waterline length and width, seam width (all in
// centimetres) and note, titled with the design's name. It announces no window
// code; closing it, by its close box or by the start window, clears the
// window manager's flag that it is open.
class winRecentParameter : public QWidget {
    Q_OBJECT
public:
    // The open pop-up, created (and shown) when there is none.
    static winRecentParameter* instance();
    // The open pop-up, or nullptr.
    static winRecentParameter* current();

    QLabel* stLOA = nullptr;
    QLabel* stWtrLnLth = nullptr;
    QLabel* stWtrLnWth = nullptr;
    QLabel* stSeamWth = nullptr;
    QLabel* stVaWtrLnWth = nullptr;
    QLabel* stVaWtrLnLth = nullptr;
    QLabel* stVaLOA = nullptr;
    QLabel* stDsgnNote = nullptr;
    QLabel* stVaSeamWth = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    winRecentParameter();

    static QPointer<winRecentParameter> single;
};
