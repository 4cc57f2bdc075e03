#include "core/DesignWrite.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/StationPool.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace {

// A live write: the running command's, one of a command it set off, the
// gate's while it computes, the fixtures'. A handful at most.
struct Live {
    const DesignWrite* place;
    std::uint64_t number;
    // The design it changes; nullptr for every design.
    const WritableDesign* design;
};

std::vector<Live>& live()
{
    static std::vector<Live> writes;
    return writes;
}

// The live writes, their numbers and their places are the program's, kept
// under one lock: a thread that changes a design of its own (a test driving
// two designs at once) makes and ends its writes beside the others'.
std::mutex& registry()
{
    static std::mutex lock;
    return lock;
}

// The live write at the place, or numbered so, as it stands now.
std::optional<Live> liveAt(const DesignWrite* place)
{
    const std::lock_guard<std::mutex> lock(registry());
    for (const Live& write : live()) {
        if (write.place == place)
            return write;
    }
    return std::nullopt;
}

std::optional<Live> liveNumbered(std::uint64_t number)
{
    const std::lock_guard<std::mutex> lock(registry());
    for (const Live& write : live()) {
        if (write.number == number)
            return write;
    }
    return std::nullopt;
}

std::uint64_t lastNumber = 0;

// Writes numbered up to this one are dead while the door runs what waited
// for a command it judged, on the thread that runs it.
thread_local std::uint64_t deadUpTo = 0;

// The places writes are made in, each taken once, so a reference to an
// ended write never finds a later one in its place. A write is known at its
// place by its address alone and never reads or writes the byte there, so
// the places are taken from a span of address space reserved for them that
// holds no memory: no page of it is ever touched, and a session holds the
// same few bytes however many writes it makes. A span of a terabyte lasts a
// million commands a second for twelve days; another is reserved when it is
// used up. Where the system reserves no span, places come from blocks of
// memory instead, a byte for each write.
class Places {
public:
    void* take()
    {
        if (next == end)
            more();
        return next++;
    }

private:
    void more()
    {
        for (std::size_t size = std::size_t(1) << (sizeof(void*) >= 8 ? 40 : 28); size >= minimumSpan; size /= 16) {
            if (unsigned char* span = reserve(size)) {
                next = span;
                end = span + size;
                return;
            }
        }
        blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(placesInABlock));
        next = blocks.back().get();
        end = next + placesInABlock;
    }

    // Address space that no other allocation takes and that holds no
    // memory, or nullptr. It stays reserved while the program runs.
    static unsigned char* reserve(std::size_t size)
    {
#ifdef _WIN32
        return static_cast<unsigned char*>(VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS));
#else
        int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_NORESERVE
        flags |= MAP_NORESERVE;
#endif
        void* span = mmap(nullptr, size, PROT_NONE, flags, -1, 0);
        return span == MAP_FAILED ? nullptr : static_cast<unsigned char*>(span);
#endif
    }

    static constexpr std::size_t minimumSpan = std::size_t(1) << 20;
    static constexpr std::size_t placesInABlock = 64 * 1024;
    unsigned char* next = nullptr;
    unsigned char* end = nullptr;
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
};

[[noreturn]] void refused(const char* method, const char* why)
{
    const QString text = QStringLiteral("Logical Error - CLASS: DesignWrite * METHOD: %1 -- a change of the design "
                                        "was made with the write of %2")
                             .arg(QLatin1String(method), QLatin1String(why));
    FailureReporter::log(text);
    throw CheckedFailure(text.toStdString());
}

// Refuses unless the write is live and not yet judged.
Live mustBeLiveAndUnjudged(const std::optional<Live>& write, const char* method)
{
    // A station's work may run on a pool thread amid its command's writes.
    if (StationPool::inStation())
        refused(method, "a station's work, which asks for no design write");
    if (!write)
        refused(method, "a command that has ended");
    if (write->number <= deadUpTo)
        refused(method, "a command already judged");
    return *write;
}

}  // namespace

// Never runs: a making that reaches it is refused as it compiles.
void DesignWrite::MadeIn::aWriteIsMadeOnlyInTheDesignDoorOrTheDesignGate() {}

DesignWrite::DesignWrite()
{
    const std::lock_guard<std::mutex> lock(registry());
    live().push_back(Live{this, ++lastNumber, nullptr});
}

DesignWrite::DesignWrite(const WritableDesign& design, MadeIn)
{
    const std::lock_guard<std::mutex> lock(registry());
    live().push_back(Live{this, ++lastNumber, &design});
}

DesignWrite::~DesignWrite()
{
    end();
}

const DesignWrite& DesignWrite::make(const WritableDesign& design, MadeIn made)
{
    static_assert(std::is_empty_v<DesignWrite>, "a write holds nothing, so its making touches no byte of its place");
    // The places stay while the program runs: what a write left in one (an
    // empty object, never ended as an object) needs no ending.
    static Places places;
    if (StationPool::inStation())
        refused("make", "a station's work, which asks for no design write");
    void* place = nullptr;
    {
        const std::lock_guard<std::mutex> lock(registry());
        place = places.take();
    }
    return *new (place) DesignWrite(design, made);
}

void DesignWrite::end() const
{
    const std::lock_guard<std::mutex> lock(registry());
    std::vector<Live>& writes = live();
    writes.erase(std::remove_if(writes.begin(), writes.end(), [this](const Live& write) { return write.place == this; }),
                 writes.end());
}

void DesignWrite::mustBeLiveIn(std::uint64_t serial, const char* method)
{
    mustBeLiveAndUnjudged(liveNumbered(serial), method);
}

void DesignWrite::mustWrite(const WritableDesign* target) const
{
    serialFor(target);
}

std::uint64_t DesignWrite::serialFor(const WritableDesign* target) const
{
    const Live write = mustBeLiveAndUnjudged(liveAt(this), "mustWrite");
    if (write.design && write.design != target)
        refused("mustWrite", "a command on another design");
    return write.number;
}

void DesignWrite::mustBeLive(std::uint64_t serial)
{
    mustBeLiveIn(serial, "mustBeLive");
}

DesignWrite::Judged::Judged()
    : outerDeadUpTo(deadUpTo)
{
    const std::lock_guard<std::mutex> lock(registry());
    deadUpTo = lastNumber;
}

DesignWrite::Judged::~Judged()
{
    deadUpTo = outerDeadUpTo;
}
