#include "support/UndrawnStockWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <typeinfo>

namespace {

// A widget of exactly one of these classes draws what its text and state
// say and runs none of the program's code while it draws. A subclass may
// draw more, so the dynamic type is compared, not the meta-object (a
// subclass without Q_OBJECT shares its base's).
bool isStock(const QObject& o)
{
    const std::type_info& type = typeid(o);
    return type == typeid(QLabel) || type == typeid(QGroupBox) || type == typeid(QMenuBar)
        || type == typeid(QPushButton) || type == typeid(QToolButton) || type == typeid(QCheckBox)
        || type == typeid(QRadioButton) || type == typeid(QComboBox) || type == typeid(QSlider);
}

}  // namespace

UndrawnStockWidgets::UndrawnStockWidgets()
{
    QCoreApplication::instance()->installEventFilter(this);
}

UndrawnStockWidgets::~UndrawnStockWidgets()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool UndrawnStockWidgets::eventFilter(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::Paint && isStock(*watched);
}
