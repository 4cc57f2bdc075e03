#pragma once

#include <QLabel>

// A label that shows a real number grouped in thousands with a chosen number
// of decimals. The text changes only when valueDisplay runs.
class st_Real : public QLabel {
    Q_OBJECT
public:
    explicit st_Real(QWidget* parent = nullptr);

    double value = 0.0;
    // How many decimals to show: 0 to 8 (more shows 8); below 0 is refused.
    int round = 0;

    void valueDisplay();
};
