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
    // The seconds since the epoch are the same in every time zone: the
    // local clock's are read without turning them into a local time.
    return static_cast<double>(fixed.isValid() ? fixed.toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch());
}

void DesignClock::set(const QDateTime& moment)
{
    fixed = moment;
}
