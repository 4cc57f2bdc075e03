#include "core/DesignClock.h"

namespace {
QDateTime fixed;
}

QDateTime DesignClock::now()
{
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

double DesignClock::seconds()
{
    return static_cast<double>(now().toSecsSinceEpoch());
}

void DesignClock::set(const QDateTime& moment)
{
    fixed = moment;
}
