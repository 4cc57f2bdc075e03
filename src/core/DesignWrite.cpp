#include "core/DesignWrite.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The numbers of the live writes: the running command's, those of commands
// it set off, the gate's while it computes, the fixtures'. A handful at most.
std::vector<std::uint64_t>& live()
{
    static std::vector<std::uint64_t> numbers;
    return numbers;
}

bool isLive(std::uint64_t number)
{
    const std::vector<std::uint64_t>& numbers = live();
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

std::uint64_t lastNumber = 0;

[[noreturn]] void refused(const char* method, const char* why)
{
    const QString text = QStringLiteral("Logical Error - CLASS: DesignWrite * METHOD: %1 -- a change of the design "
                                        "was made with the write of %2")
                             .arg(QLatin1String(method), QLatin1String(why));
    FailureReporter::log(text);
    throw CheckedFailure(text.toStdString());
}

}  // namespace

// Never runs: a making that reaches it is refused as it compiles.
void DesignWrite::MadeIn::aWriteIsMadeOnlyInTheDesignDoorOrTheDesignGate() {}

DesignWrite::DesignWrite()
    : number(++lastNumber), design(nullptr)
{
    live().push_back(number);
}

DesignWrite::DesignWrite(const WritableDesign& design, MadeIn)
    : number(++lastNumber), design(&design)
{
    live().push_back(number);
}

DesignWrite::~DesignWrite()
{
    end();
}

const DesignWrite& DesignWrite::make(const WritableDesign& design, MadeIn made)
{
    // Every write made stays, ended once its command is: a few bytes a
    // command, so that no later write stands where an ended one stood.
    static std::vector<std::unique_ptr<const DesignWrite>> writes;
    writes.push_back(std::unique_ptr<const DesignWrite>(new DesignWrite(design, made)));
    return *writes.back();
}

void DesignWrite::end() const
{
    std::vector<std::uint64_t>& numbers = live();
    numbers.erase(std::remove(numbers.begin(), numbers.end(), number), numbers.end());
}

void DesignWrite::mustWrite(const WritableDesign* target) const
{
    if (!isLive(number))
        refused("mustWrite", "a command that has ended");
    if (design && design != target)
        refused("mustWrite", "a command on another design");
}

std::uint64_t DesignWrite::serialFor(const WritableDesign* target) const
{
    mustWrite(target);
    return number;
}

void DesignWrite::mustBeLive(std::uint64_t serial)
{
    if (!isLive(serial))
        refused("mustBeLive", "a command that has ended");
}
