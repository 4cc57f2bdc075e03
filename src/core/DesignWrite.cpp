#include "core/DesignWrite.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <utility>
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

// Writes numbered up to this one are dead while the door runs what waited
// for a command it judged.
std::uint64_t deadUpTo = 0;

// The places writes are made in: a handful are live at once (the running
// command's, those of commands it set off, the gate's), so the places are
// taken in turn, each once its write has ended, and a reference to an ended
// write finds it ended for as many writes as there are places.
constexpr std::size_t placeCount = 256;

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
    static std::vector<std::unique_ptr<DesignWrite>> places;
    static std::size_t next = 0;
    if (places.size() < placeCount) {
        places.push_back(std::unique_ptr<DesignWrite>(new DesignWrite(design, made)));
        return *places.back();
    }
    for (std::size_t tried = 0; tried < placeCount; ++tried) {
        DesignWrite& place = *places[next];
        next = (next + 1) % placeCount;
        if (isLive(place.number))
            continue;
        place.number = ++lastNumber;
        place.design = &design;
        live().push_back(place.number);
        return place;
    }
    refused("make", "a command nested deeper than the writes have places");
}

void DesignWrite::end() const
{
    std::vector<std::uint64_t>& numbers = live();
    numbers.erase(std::remove(numbers.begin(), numbers.end(), number), numbers.end());
}

void DesignWrite::mustBeLiveIn(std::uint64_t serial, const char* method)
{
    if (!isLive(serial))
        refused(method, "a command that has ended");
    if (serial <= deadUpTo)
        refused(method, "a command already judged");
}

void DesignWrite::mustWrite(const WritableDesign* target) const
{
    mustBeLiveIn(number, "mustWrite");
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
    mustBeLiveIn(serial, "mustBeLive");
}

DesignWrite::Judged::Judged()
    : outerDeadUpTo(std::exchange(deadUpTo, lastNumber))
{
}

DesignWrite::Judged::~Judged()
{
    deadUpTo = outerDeadUpTo;
}
