#include "core/DesignWrite.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace {

// The live writes: the running command's, those of commands it set off, the
// gate's while it computes, the fixtures'. A handful at most.
std::vector<const DesignWrite*>& live()
{
    static std::vector<const DesignWrite*> writes;
    return writes;
}

std::uint64_t lastNumber = 0;

[[noreturn]] void ended(const char* method)
{
    const QString text = QStringLiteral("Logical Error - CLASS: DesignWrite * METHOD: %1 -- a change of the design "
                                        "was made with the write of a command that has ended")
                             .arg(QLatin1String(method));
    FailureReporter::log(text);
    throw CheckedFailure(text.toStdString());
}

}  // namespace

DesignWrite::DesignWrite()
    : number(++lastNumber)
{
    live().push_back(this);
}

DesignWrite::~DesignWrite()
{
    std::vector<const DesignWrite*>& writes = live();
    writes.erase(std::remove(writes.begin(), writes.end(), this), writes.end());
}

void DesignWrite::mustBeLive() const
{
    const std::vector<const DesignWrite*>& writes = live();
    if (std::find(writes.begin(), writes.end(), this) == writes.end())
        ended("mustBeLive");
}

std::uint64_t DesignWrite::serial() const
{
    mustBeLive();
    return number;
}

void DesignWrite::mustBeLive(std::uint64_t serial)
{
    for (const DesignWrite* write : live()) {
        if (write->number == serial)
            return;
    }
    ended("mustBeLive");
}
