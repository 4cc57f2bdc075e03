/*
 * Builds a small tool window with four caption and value rows and a wrapped note beside them, and
 * keeps track of the one that is open. The value labels start empty and are public, so the caller
 * fills them after instance() returns. Closing resets the window manager's flag.
 */
#include "windows/widgets/winRecentParameter.h"

#include "app/App.h"
#include "core/PixelFont.h"
#include "core/widgets/WindowLayout.h"

#include <QCloseEvent>
#include <QLabel>

QPointer<winRecentParameter> winRecentParameter::single;

winRecentParameter* winRecentParameter::instance()
{
    // A pop-up that already exists is returned as it stands, with its old texts and without being
    // shown again.
    if (!single) {
        single = new winRecentParameter;
        single->show();
    }
    return single;
}

// Never creates a window, so callers must be ready for a null result.
winRecentParameter* winRecentParameter::current()
{
    return single;
}

winRecentParameter::winRecentParameter()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(532, 144);

    const int font = PixelFont::SystemPixels;
    const auto caption = [this, font](const char* text, int top, int width) {
        QLabel* l = WindowLayout::label(this, nullptr, QLatin1String(text), font, 20, top, width, 20);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    const auto value = [this, font](const char* text, int top) {
        QLabel* l = WindowLayout::label(this, nullptr, QLatin1String(text), font, 141, top, 50, 20);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };
    stLOA = caption("LOA", 14, 109);
    stWtrLnLth = caption("Waterline Length", 44, 109);
    stWtrLnWth = caption("Waterline Width", 74, 109);
    stSeamWth = caption("SeamWidth", 104, 104);
    stVaWtrLnWth = value("", 72);
    stVaWtrLnLth = value("", 44);
    stVaLOA = value("", 14);
    // The note's lower edge, 14 + 110 = 124, lines up with that of the last row, 104 + 20.
    stDsgnNote = WindowLayout::label(this, nullptr, QString(), font, 203, 14, 309, 110);
    stDsgnNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stDsgnNote->setWordWrap(true);
    WindowLayout::setTextColor(stDsgnNote, QColor(0x66, 0x66, 0xFF));
    stVaSeamWth = value("", 104);
}

void winRecentParameter::closeEvent(QCloseEvent* event)
{
    App::instance().WM->winRecentParameterExits = 0;
    event->accept();
}
