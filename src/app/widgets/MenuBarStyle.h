#pragma once

#include <QProxyStyle>

// The style of the windows' menu bars: the application's own, but for the
// keyboard. A bar never takes the keyboard focus: Alt pressed alone does
// nothing, and a menu closed by Escape leaves no title chosen. The focus
// stays in the field being typed in, which goes on being typed in and
// commits nothing.
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one style every bar shares, made as the first bar needs it and
    // gone with the application.
    static MenuBarStyle* instance();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    explicit MenuBarStyle(const QString& baseKey);
};
