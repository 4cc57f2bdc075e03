#pragma once

#include "core/DesignStoreIndex.h"
#include "core/Int2Array.h"
#include "core/NowCopy.h"
#include "core/Str1Int1Array.h"
#include "core/Str2Array.h"
#include "core/TwoIntArray.h"
#include "geometry/TweakBezierCurve.h"
#include "persistence/MemoryDatabase.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Kayak;
class QTextStream;
class TwkRckBez;
class TwkSmWthBez;

// The stored part of the open design: the 61 named integer parameters (the
// design store), the name and note, and the deck points, each in three copies
// -- "now" (being edited), "start" (as last opened, saved, created or reset)
// and "snap" (as at the last snapshot) -- plus the start and snap copies of the
// two tweak curves' points, whose current points live in the curves.
//
// The design has unsaved changes exactly when "now" differs from "start".
//
// A core reaches the rest of the design (tweak curves, curve of areas, update
// tracker) through the design object that owns it, and once made hands that
// design its "now" copy to read. A core without one (or one whose design
// object is still being built) copies and compares no tweak points of the
// "now" copy.
class WriteReadCore : public NowCopy {
public:
    // Design store indices, one for each parameter the store holds.
    using Index = DesignStore::Index;
    using enum DesignStore::Index;

    // Without memory the core never connects to the memory database.
    explicit WriteReadCore(Kayak* owner = nullptr, bool withMemory = true);
    virtual ~WriteReadCore();
    WriteReadCore(const WriteReadCore&) = delete;
    WriteReadCore& operator=(const WriteReadCore&) = delete;

    // Makes the target copy ("start" or "snap", any letter case) equal to
    // the source copy ("now", "start" or "snap"). The target is built
    // completely before it replaces the old one, so a failure leaves it
    // whole. "now" changes only through a command's write: copyIntoNow.
    virtual void copyCore(const QString& from, const QString& to);
    // Makes "now" equal to the source copy ("start" or "snap").
    void copyIntoNow(const DesignWrite& write, const QString& from);
    // True when the two named copies are equal. Names and notes are compared
    // exactly, so an edit of letter case alone is a change.
    virtual bool rfCoreOneEqualsCoreTwo(const QString& one, const QString& two);
    // Loads the tutor design into "now" and makes "start" equal to it.
    virtual void defaultCore(const DesignWrite& write);
    // True when "now" equals "start" (no unsaved changes).
    virtual bool rfDesignChange();
    // Reads an older professional design file from a stream standing behind
    // its first line. A file that cannot be read throws CheckedFailure and
    // changes nothing.
    virtual void openPro(const DesignWrite& write, QTextStream& stream);
    // Reads an older professional design file, testing its first line
    // itself; failures are reported and change nothing. True when the
    // design was read.
    virtual bool openProFile(const DesignWrite& write, const QString& fileName);
    // Reads an XML design file into "now" and makes "start" and "snap" equal.
    // A file that cannot be read completely is reported and changes nothing;
    // false then.
    virtual bool openSP(const DesignWrite& write, const QString& fileName);
    // Writes "now", with the open design's tweak points, as an XML design
    // file. False (reported) when the file could not be written; the caller
    // then must not count the design as saved.
    virtual bool saveCurrentKayakData(const QString& fileName);
    // The open dialog: the file the user chooses, or the empty text. It runs
    // before the design's entry begins, outside every command.
    virtual QString chooseFileToOpen();
    // Reads the file chosen when it is a design file or an older
    // professional design file. 0 when a design was read (the caller then
    // rebuilds the derived design), 1 no file chosen, 2 not a kayak file, 3
    // an older classic file, 4 a kayak file that could not be read.
    virtual int openKayakFromDisk(const DesignWrite& write, const QString& file);
    // The application-data folder and the designs folder inside it, created
    // when missing; the empty path (reported) when one cannot be had.
    static QString rfolderHalvorenLT();
    static QString rfolderHalvorenDesigns();
    static QString rfolderHalvorenSnapshot();
    // True when the designs folder holds an entry of that file name.
    static bool rfIsDesignInDesignFolder(const QString& fileName);
    // Copies "now" to "start" and to "snap" and restarts the snapshot clock.
    virtual void UpdateSnapAndStartAfterSave();
    // Gives the "now" tables their fixed sizes and makes "start" and "snap"
    // equal to "now".
    virtual void emptyCore(const DesignWrite& write);
    // Fills "now" with a new design from a few numbers and makes the three
    // copies equal. The width class is 1 (narrow), 2 (average) or 3 (wide);
    // the displacement is in cm³ of water.
    virtual void beginCore(const DesignWrite& write, const QString& name, const QString& note, int length,
                           int widthClass, int displacement);
    // The greatest seam and waterline widths and the rocker depth, mm, that
    // beginCore gives a new design of that length (mm), width class and
    // displacement (cm³).
    struct NewDesignSizes {
        int seamWidth = 0;
        int waterWidth = 0;
        int rockerDepth = 0;
        // The waterline's ends and the station and size of its largest
        // section, mm and mm².
        int enter = 0;
        int leave = 0;
        int locMaxArea = 0;
        // The length of waterline the design's other stations are laid out
        // along: the leave as laid out, before it is kept where the design
        // windows keep it.
        int laidOutWaterline = 0;
        // The least that holds at least the displacement.
        int maxArea = 0;
        // The volume of the curve of areas with the reference largest area.
        double referenceVolume = 0;
    };
    // The sizes of a new design; another displacement of the same length and
    // width class may pass the reference volume of its sizes, which is then
    // not summed again.
    static NewDesignSizes newDesignSizes(int length, int widthClass, int displacement,
                                         std::optional<double> referenceVolume = std::nullopt);
    // Connects rsqlDB to the memory database file; a missing or unusable file
    // is reported there and leaves the core without memory.
    virtual void openMemory();
    // Brings the design object in line with a design just read into the core;
    // the open design is then shown in the profile once its entry is kept.
    // False when a step failed (reported here); the caller then keeps its
    // window open.
    virtual bool GetNewKayakReady(const DesignWrite& write);
    // The design as last opened, saved or made ("start") put back into
    // "now" and readied as a design read is, the profile left as it is.
    // False when a step failed (reported here).
    bool takeBackStart(const DesignWrite& write);
    // Writes the profile deck line's points, without its two end anchors,
    // into the "now" deck points and their count.
    virtual void UpdateCoreDeckDataFromSV_DeckBL(const DesignWrite& write);
    // The deck points the profile's deck line draws, between its two end
    // anchors, as UpdateCoreDeckDataFromSV_DeckBL hands them to the design.
    // Throws CheckedFailure without a deck line.
    TwoIntArray deckOfProfileLine() const;
    // The profile repairs the deck points of a design as it is readied (end
    // zones, spacing, height cap); the repaired points are the design as
    // loaded, so "start" and "snap" take them too and the design does not
    // count as changed before the user has changed anything.
    void keepRepairedDeckAsLoaded(const DesignWrite& write);
    // Shows the three deck point lists side by side (a developer aid).
    virtual void displayCoreDeck();
    // Writes "now" as a design file into the designs folder under the
    // acceptable form of its name, made unique unless the design replaces
    // its own file there, and records the save in the memory database. True
    // only when the file was written; the copies are left as they are
    // either way.
    virtual bool saveDesign(const DesignWrite& write);
    // A copy on the desktop; its file name, or the empty text after a
    // failure (reported).
    virtual QString saveDesignToDesktop(const DesignWrite& write);
    // A copy at a place the user chooses; its file name, "Nil - User
    // Cancelled", or the empty text after a failure (reported).
    virtual QString saveDesignToPlaceSpecified();
    // Writes "now" as a snapshot of the kind: 0 time elapsed, 1 changes not
    // saved, 2 saved, 3 the start copy, 4 an older professional file opened.
    // True when it was written.
    virtual bool saveSnapshot(int kind);
    // Writes the "start" copy as a snapshot of the start state. True when it
    // was written.
    virtual bool saveStartSnapshot();
    // The timed snapshot, at the close of a design window.
    virtual void saveSnapIfEnoughTimeElapsed();
    // Whole minutes since the snapshot clock.
    int riMinSinceKayakSnap() const;
    // The acceptable form of a design name, and a name no entry of the
    // designs folder has.
    static QString rsNameAcceptable(const QString& text);
    static QString rsNonDuplicateName(const QString& name);
    // The differences between two copies, as rows of three lists or as
    // tab-separated text.
    void fillArrayCoreDifference(QStringList& asParameter, QStringList& asOriginal, QStringList& asCurrent,
                                 const QString& sCoreOne, const QString& sCoreTwo) const;
    QString rxCoreDifference(const QString& sCoreOne, const QString& sCoreTwo) const;

    // The underwater area in mm² at the station of the curve of areas given by
    // the arguments (stations in mm, area in mm², shape factors).
    static double rGetAreaAtPoint(int station, int length, int enter, int leave, int locMaxArea, int maxArea,
                                  int B, int mB, int mS, int S);
    // The least largest area in mm² with which that curve holds at least the
    // displacement (cm³), summed as the design is read. Throws
    // CheckedFailure when the curve encloses no volume.
    static int rGetMaxAreaFromDisplacement(int length, int enter, int leave, int locMaxArea, int B, int mB,
                                           int mS, int S, int displacement);
    // The volume, cm³, that curve holds with the largest area of the tutor
    // (the reference the largest area is scaled from).
    static double curveOfAreasReferenceVolume(int length, int enter, int leave, int locMaxArea, int B, int mB, int mS,
                                              int S);

    // The stored name of each parameter of the design store.
    static QString parameterName(int index) { return DesignStore::parameterName(index); }

    // Values only, aligned by index with the "now" tables.
    QList<int> coreStart_Int;
    QStringList coreStart_Str;
    QList<int> coreSnap_Int;
    QStringList coreSnap_Str;
    // The snapshot clock: time of the last snapshot, save, load or start,
    // seconds; 0 until the first one.
    double secondKayakSnap = 0.0;
    // The memory database: its file (dbf()) and its connection.
    MemoryDatabase rsqlDB;
    bool designCameFromHalvorenDesigns = false;
    // The length, mm, of a design readied shorter than a design keeps and
    // raised to the least length; 0 when the design entering was not raised.
    int lengthRaisedFrom = 0;
    // Once the entry is judged: the sentence of the rule of the stations,
    // naming each value the rule moved from the design as read, with the
    // tweak points that followed them; empty when the rule moved nothing.
    // What the entry's other rules changed after it each tells in its own
    // words: the deck as the rule left it, each point at the height its
    // file gives it, is handed back for the deck's rules to tell where they
    // moved it since it was read. A waterline the judge
    // narrowed from `widthRead` once the stations moved is the design as
    // loaded too: the file opens so every time.
    struct StationRuleTold {
        QString stations;
        std::optional<TwoIntArray> deckAfterRule;
    };
    StationRuleTold toldOfStationRule(int widthRead);
    // A design made anew enters by the rule of the stations a design read
    // enters by.
    void keepStationsOfNewDesign(const DesignWrite& write) { keepStationsAsWindowsKeepThem(write); }
    // How many designs chosen in the open dialog have been kept. Each closes
    // the window it was chosen from once it is kept: what that window
    // recorded of the design it opened over is no edit of the design read.
    int designsOpened = 0;

    // The open design's tweak curves, reached through the design object;
    // nullptr while there is none.
    TwkRckBez* rockerCurve() const;
    TwkSmWthBez* seamWidthCurve() const;
    // True while the core belongs to a design object with its curves.
    bool tweakCurvesExist() const;

    // One whole copy of the design, held apart from the core while it is built.
    struct CopyParts {
        TweakBezierCurve::Copy rocker;
        TweakBezierCurve::Copy seamWidth;
        // False when the copy's tweak points are not part of this transfer.
        bool hasTweaks = false;
        TwoIntArray deck;
        QList<int> values;
        QStringList texts;
    };
    // The "now" copy kept whole, tweak curves included, so that an edit can
    // be undone; whether "now" still equals it; and putting it back (the
    // tracker is told of changed tweak curves, nothing is recomputed).
    // Whether "now" equals the kept copy is read where "now" stands, with no
    // copy made: a command that ran out of memory asks it as it is put back.
    CopyParts keepNow() const;
    bool nowEquals(const CopyParts& kept) const;
    // Whether "now" differs from the kept copy in its name and note alone.
    bool nowDiffersInTextsAlone(const CopyParts& kept) const;
    void putBackNow(const DesignWrite& write, const CopyParts& kept);
    // The same, spending the kept copy: its tables are taken whole, and the
    // store's rows written where they stand, so that the design is back as
    // it was with no allocation (what a machine out of memory cannot make),
    // the tables of the store keeping their sizes as they do. Only the
    // tracker's note of what changed allocates, once the design is back.
    void putBackNowSpending(const DesignWrite& write, CopyParts& kept);

    // Every copy of the design with what the core keeps beside them, so
    // that a design entering whole can be undone whole.
    struct Whole {
        CopyParts now;
        // The "now" table itself, the names of its rows with their values.
        Str1Int1Array nowTable;
        CopyParts start;
        CopyParts snap;
        TwoIntArray proDeck;
        int proSoft = 0;
        double snapClock = 0.0;
        bool cameFromDesigns = false;
    };
    Whole keepWhole() const;
    // The "start" copy: the design as last opened, saved or made.
    CopyParts startCopy() const;
    // The store counts the deck and tweak points there are, as a design
    // read from its file counts them.
    void keepCountsWithPoints(const DesignWrite& write);
    // The points a tweak window proposes for a curve that had none, with the
    // count the store then holds, are no change the user made: the copies
    // ("start", "snap") that hold no points of that curve take them, so the
    // design counts as changed only once the user edits them.
    enum class TweakCurve { Rocker, SeamWidth };
    void keepProposedPointsAsLoaded(TweakCurve which);
    void putBackWhole(const DesignWrite& write, const Whole& whole);
    // The same, spending the kept copies, with no allocation.
    void putBackWholeSpending(const DesignWrite& write, Whole& whole);
    // The design as read, when the rule of the stations moved it as it
    // entered; empty when it moved none. Each entry starts without it.
    std::optional<CopyParts> movedByStationRule;
    // The design as its file was read, taken as the entry readies it. Each
    // entry starts without it.
    std::optional<CopyParts> entryAsRead;
    // The store rows (the count and the switch) of a tweak whose points the
    // reader left out, as the file gave them, by row. Only the rows: the
    // points refused are held by no copy, so no hull is ever built on them.
    // The entry's design as read takes them; each entry starts without them.
    QList<std::pair<int, int>> rowsOfPointsLeftOut;
    // A copy whose count of a tweak's points is more than the points it
    // holds keeps the rows of points the reader left out: the design made
    // from it holds them as the reader left them, no point and the tweak off.
    static void leavePointsOutAsTheReaderDid(CopyParts& copy);
    // Once a design's entry is kept, one rule for every change the entry
    // made, whichever rule made it (the stations moved, the deck raised or
    // repaired, a tweak's points settled or started over,
    // the hull lengthened, the waterline narrowed), found by comparing the
    // design with the design as read: the design counts as changed when it
    // differs and its box (`told`) tells it. A box that moves nothing (a
    // report of the hull) is no change, and deck points the deck's build adds, every point
    // the file held kept where it stood, are the build's, as loaded. "start"
    // and "snap" keep the design as read, so File > Save is offered and the
    // file, saved, opens telling nothing. A design the entry left as read
    // keeps the copies as the entry left them.
    void keepEntryChangesUnsaved(bool told);
    // Whether the design differs from the design as read, as that rule
    // compares them.
    bool differsFromRead(const CopyParts& read) const;
    // A tweak in use whose fixed points no longer stand where the design's
    // lines put them (a file that came so) is switched off and started over
    // from a proposal; a tweak in use that fits is checked by the rules of
    // its line (the profile's, the seam's) and taken out of force where it
    // breaks one. The entry does it once the hull the file's tweak shapes is
    // judged, told once, and the design counts as changed from the file.
    bool holdsTweakInUseThatNoLongerFits();
    // The entry kept a tweak in use as it came, unfit or breaking a rule of
    // the profile, since the hull without it (or repaired) is refused: its
    // window, opened and left, keeps it so until a command switches the
    // tweak or moves its points.
    bool tweakInUseKeptAsItCame = false;
    // Each tweak's points as its window opened, while it is open, by the
    // tweak's switch row: the window's commit settles only points moved
    // since. A map, not a hash: a hash that finds no memory for an entry
    // ends the program.
    QMap<int, Int2Array> tweakPointsAsTheirWindowsOpened;
    void startOverTweaksInUseThatNoLongerFit(const DesignWrite& write);

private:
    // The design as the rule of the stations left it, beside the design as
    // read: the box names only what the rule moved, each other rule of the
    // entry telling its own change.
    std::optional<CopyParts> keptByStationRule;
    // The deck as the rule of the stations left it, each point at the height
    // its file gives it: the deck's sentence names the points the deck's
    // build raised clear of the seam as read.
    std::optional<TwoIntArray> deckAsItsFileHoldsIt;
    // The words for the tweak points that followed the stations the rule
    // moved, told with its box.
    QString tweakPointsFollowed;
    friend class CoreDifference;

    enum class Copy { None, Now, Start, Snap };

    static bool sameDesign(const CopyParts& a, const CopyParts& b);

    static Copy copyNamed(const QString& name);
    CopyParts readCopy(Copy which, bool withNowTweaks) const;
    void writeNow(const DesignWrite& write, const CopyParts& parts, bool withNowTweaks);
    // "start" or "snap".
    void writeKept(Copy which, const CopyParts& parts);
    void writeKeptSpending(Copy which, CopyParts& parts);
    void readyDesignObject(const DesignWrite& write);
    // A design is readied with its key stations where every design window
    // keeps them as it is left (Kayak::LocationConsistent): the rule is told
    // with the values it moved, and leaving a window later finds nothing to
    // move. The moved stations are the design as loaded, as its repaired
    // deck is: the rule is no unsaved change, and the file opens the same
    // way again.
    void keepStationsAsWindowsKeepThem(const DesignWrite& write);
    // The tweak points that stood on a station the rule moved from where it
    // was read (the rocker's at the waterline's entry and leave and at the
    // greatest draft, the seam width's at its widest) move with it, as
    // loaded. A tweak whose points cannot follow is left out and switched
    // off, told in the reader's words. The sentence that tells the points
    // that followed, for the entry's box; empty when none did.
    QString tweakPointsFollowStations(const DesignWrite& write, const CopyParts& read);
    // A design entering holds the points of a tweak switched off as the
    // tweak's window would leave them: points whose fixed points no longer
    // fit the design are proposed anew (the window would start over), and
    // seam-width points the seam's rules refuse are reverted to the first
    // points proposed (as leaving the window reverts them), each told once,
    // with the entry. As loaded, as the station
    // rule's moves are: looking at a window later changes nothing and tells
    // nothing.
    void keepTweaksAsTheirWindowsOpenThem(const DesignWrite& write);
    // The row, moved by such a rule from the value read, as loaded: the
    // copies ("start", "snap") that held the value read take the one kept.
    void keepRuleAsLoaded(int row, int read);
    // The tweaks' counts and switches, which the rules that start a tweak
    // over tell in their own words, not among the station rule's moves.
    static constexpr int tweakRows[] = {iTotRockPoint, iTwkRockInUse, iTotSmWthPoint, iTwkSmWthInUse};
    void tweakRowsToldApart();
    // The saved and snapshot copies that held the tweak points as read take
    // them as they now stand: the points are the design as loaded.
    void tweakPointsAsLoaded(const CopyParts& read);
    // After the raise: the tweak points the longer hull cannot carry go,
    // with their tweak; the words that say so, empty when none went.
    QString tweaksLeftForTheRaise(const DesignWrite& write);
    // Gives the "now" tables their fixed sizes and makes "start" and "snap"
    // equal to "now", as the core is made.
    void emptyNow();

    TwoIntArray coreStartDeck;
    TwoIntArray coreSnapDeck;
    TweakBezierCurve::Copy coreStartTwkRck;
    TweakBezierCurve::Copy coreStartTwkSmWth;
    TweakBezierCurve::Copy coreSnapTwkRck;
    TweakBezierCurve::Copy coreSnapTwkSmWth;

    Kayak* owner;
};
