#pragma once

#include "design/TweakFitEdit.h"
#include "design/WriteReadCore.h"
#include "geometry/TweakBezierCurve.h"

#include <QList>
#include <QPoint>
#include <QString>

class DesignFileContent;
class DesignWrite;
class Int2Array;
class Kayak;

// One tweak's rules, the same set for every tweak and every way into a
// design: the entry (the raise of a short file included), the door after
// every command, the edit's judge, and the tweak's window opening and
// leaving. Every route walks the design's list of tweaks (all()) and asks
// each these questions; no route decides about a tweak's points itself, so
// one design has one outcome whatever the route, and a new tweak is a class
// of its own in the list.
//
// What the tweaks share is written here once: whether a tweak is in use,
// the fit of its fixed points and the sentence of a misfit, its start-over,
// the refusal of an edit that leaves it unfit or newly breaking a rule of
// its line, the window's opening and leaving, the words of points its
// repair moved, the raise's switch-off. Each tweak gives its own curve, its
// store rows, its proposal, the settling of its points switched off and in
// use, and the rule check of its line.
//
// Whose points they are decides what may be done without a word: the
// program's own untouched proposal may be dropped or proposed again quietly;
// points the designer placed or a file held are kept as the save opens them,
// or changed with one sentence naming what happened and the rule that did it.
class TweakRules {
public:
    virtual ~TweakRules() = default;

    // The design's tweaks, each once, in the order every route settles them.
    static const QList<const TweakRules*>& all();
    // The tweak whose window has this code; none for another window.
    static const TweakRules* ofWindow(int windowCode);

    // ---- Each tweak's own.

    // The tweak as its words and the edit's refusal name it, with the fixed
    // points' indices of the design's curve (none without a design).
    virtual TweakFitEdit::Tweak described(const Kayak* design) const = 0;
    // The store rows of its switch and its point count.
    virtual int switchRow() const = 0;
    virtual int countRow() const = 0;
    // The update tracker's item of its curve.
    virtual QString changeItem() const = 0;
    // The window that edits it (a WindowManager code).
    virtual int windowCode() const = 0;
    // Which of the design's copies of tweak curves is its.
    virtual WriteReadCore::TweakCurve curveKind() const = 0;
    // Its curve in the design; nullptr where the view holding it is gone.
    virtual TweakBezierCurve* curveOf(const Kayak& design) const = 0;
    // Its points in the design, and its curve in a kept copy of the design.
    virtual Int2Array pointsOf(const Kayak& design) const = 0;
    virtual const TweakBezierCurve::Copy& curveIn(const WriteReadCore::CopyParts& copy) const = 0;
    virtual TweakBezierCurve::Copy& curveIn(WriteReadCore::CopyParts& copy) const = 0;
    // The number of points its curve counts.
    virtual int pointCount(const Kayak& design) const = 0;
    // Where the fixed points stand other than where the design's lines put
    // them, in words; empty when they fit.
    virtual QString fixedPointsMisfit(Kayak& design) const = 0;
    // Why the points cannot carry a curve (a reader leaves them out); empty
    // when they can.
    virtual QString pointsFault(Kayak& design) const = 0;
    // The arrows and the insertion keep the points next to the ends in the
    // boxes of the design as it is now.
    virtual void keepNearPointsInBoxes(Kayak& design) const = 0;
    // The switch written, its curve's sections told stale.
    virtual void setInUse(Kayak& design, const DesignWrite& write, bool on) const = 0;
    // The points proposed anew from the design's lines, settled by the
    // tweak's repairs and counted in the store; the program's own. Empty, or
    // why no point could be proposed.
    virtual QString propose(Kayak& design, const DesignWrite& write) const = 0;
    // The points of a tweak switched off, as the design enters and after
    // every command: kept as its save opens them, or proposed anew, reverted
    // or repaired, told.
    virtual void settleOff(Kayak& design, const DesignWrite& write) const = 0;
    // The points of a tweak in use as they come into use (the switch's
    // commit and the window's, with `repair`; the entry, without): repaired
    // as the commit repairs them, told when they move points someone placed;
    // a curve that still breaks a rule of its line taken out of force, told
    // with the rule and where. Fixed points off their places are left to
    // the start-over and the edit's refusal.
    virtual void settleOn(Kayak& design, const DesignWrite& write, bool repair) const = 0;
    // Whether its curve, in use as it stands, breaks a rule of its line as
    // the entry judges it; and the rule with where it is broken, in words.
    virtual bool breaksARule(Kayak& design, const DesignWrite& write) const = 0;
    virtual QString ruleInWords(Kayak& design, const DesignWrite& write) const = 0;
    // The opening of the sentence telling points its repairs moved.
    virtual QString movedWords() const = 0;
    // The table of its fixed points.
    virtual TweakFixedPoints::Tweak fixedPointsTable() const = 0;
    // The tweak as the sentence of points that followed their stations
    // names it ("seam-width"), and as the reader's sentence of points left
    // out does ("seam width").
    virtual QString followWords() const = 0;
    virtual QString leftOutWords() const = 0;
    // Its points as a design file gives them.
    virtual const QList<QPoint>& pointsIn(const DesignFileContent& content) const = 0;
    // Where the tweak is in use, the first of its points that stands where
    // no hull the gate takes can have it, in words ("the rocker tweak point
    // at station 20 cm stands 30 cm high, above the bow seam (25 cm)");
    // empty otherwise.
    virtual QString gateCause(Kayak& design) const = 0;
    // Points that followed their stations taken as the curve's, none chosen;
    // and, where they carry a curve, its fixed points found and its controls
    // and the arrows' boxes made anew.
    virtual void takeFollowedPoints(Kayak& design, const DesignWrite& write, const Int2Array& points) const = 0;
    virtual void settleFollowedPoints(Kayak& design) const = 0;

    // ---- Shared by every tweak.

    // Whether the tweak is in use: its switch reads 1 (any other reading is
    // admitted as off).
    bool inUse(const Kayak& design) const;
    // Whether its curve holds a list of points (maybe an empty count).
    bool holdsPoints(const Kayak& design) const;
    // The fixed points' misfit, empty when they fit or there are no points.
    QString misfit(Kayak& design) const;
    // The sentence that tells a misfit, and what was done about it.
    QString misfitText(const QString& misfit, bool wasInUse) const;
    // The sentence telling the repairs' moves of points (as they were).
    QString movedText(Kayak& design, const Int2Array& unrepairedPoints, bool inUse) const;
    // The points of a tweak switched off, as the design enters and after
    // every command (settleOff), for a curve holding points.
    void settleSwitchedOff(Kayak& design, const DesignWrite& write) const;
    // The points of a tweak in use as they come into use (settleOn), for a
    // curve of two points or more whose fixed points fit and that a reader
    // would keep.
    void settleInUse(Kayak& design, const DesignWrite& write, bool repair) const;
    // A tweak in use whose fixed points no longer fit: switched off and
    // proposed anew, told. Whether it was.
    bool startOverInUse(Kayak& design, const DesignWrite& write) const;
    // An edit that leaves a tweak in use with fixed points that no longer
    // fit would open started over: it is refused, naming the point and the
    // way to make the change. Empty when the tweak still fits, or when the
    // edit touched nothing the fit reads (a design that came so).
    QString refusalOfEdit(Kayak& design, const WriteReadCore::CopyParts& before) const;
    // An edit that leaves the tweak in use with its points where they were
    // but breaking a rule of its line it did not break before (a seam moved
    // under them): opened again, the tweak would be out of force, so the
    // edit is refused with the rule, where, and the way to make the change.
    // Empty otherwise, a design that came breaking a rule included, and a
    // nudge of the points themselves, which the window's leaving settles.
    QString ruleRefusalOfEdit(Kayak& design, const WriteReadCore::CopyParts& before,
                              const DesignWrite& write) const;
    // The window opening: a curve without points gets the proposal (as
    // loaded: no change of the designer's), or stays empty, telling nothing
    // (Start Over and the switch say why); a tweak in use that no longer fits starts over, told in the
    // entry's words, unless the entry kept it as it came: a window only
    // looked at finds nothing the entry did not decide.
    void windowOpens(Kayak& design, const DesignWrite& write) const;
    // The window leaving hands over only what the entry and the door would
    // make of the points: a window only looked at changes nothing; points
    // moved with the tweak on since the window opened are settled in use.
    void windowLeaves(Kayak& design, const DesignWrite& write) const;
    // A window that handed its points over and stays open on them: its next
    // leaving settles only points moved since.
    void windowStaysOpen(Kayak& design) const;
    // The raise of a short file: a tweak in use whose points the longer hull
    // cannot carry goes off, its points with it; whether it went. Points of a
    // tweak switched off are settled as the design enters, told.
    bool offForTheRaise(Kayak& design, const DesignWrite& write) const;
};
