#pragma once

#include "core/widgets/WindowLayout.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;

// The list window of a single-precision container: one list row per
// container row, the index first ("000") and then every value ("-0000.000"),
// the container's debug name below. Filled once when it is built; OK closes
// it. The three container windows differ in title, frame and columns.
class ArrayListWindow : public QDialog {
    Q_OBJECT
public:
    QTreeWidget* lbArray() const { return m_lbArray; }
    QPushButton* pbOK() const { return m_pbOK; }
    QLabel* stInfo() const { return m_stInfo; }

protected:
    struct Shape {
        QString title;
        bool dialogFrame;
        int valueColumns;
        // Top of the OK button and the label.
        int bottomRowTop;
    };
    ArrayListWindow(const Shape& shape, QWidget* parent);

    // Lists rows 0 to lastRow, value(column, row) giving column 1 to N.
    void fill(int lastRow, const std::function<double(int, int)>& value, const QString& debugName);

    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout(const Shape& shape);
    void CreateControls(const Shape& shape);
    void pbOK_Action();

    QTreeWidget* m_lbArray = nullptr;
    QPushButton* m_pbOK = nullptr;
    QLabel* m_stInfo = nullptr;
    // Made once the window has its layout size, which it keeps as the design size.
    std::unique_ptr<WindowLayout> layout;
};
