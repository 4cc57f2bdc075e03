#pragma once

#include "persistence/DesignFileContent.h"

#include <QString>

#include <array>

// The values of a design read from a file, taken together. Each value of a
// file may lie in the range of its type and still describe no hull: an
// outline code no outline exists for, stations beyond the stern, a waterline
// that ends before it starts, heights and widths that no entry field of the
// program accepts, a shape factor below 1 or no largest area (the curves
// divide by them or run without end), deck points out of station order.
// Such a design would make the curves and sections run for minutes, overflow
// or give no number, or could not be saved and opened again, so a file that
// holds one is refused. Every reader of design files takes its designs
// through here, so whatever opens computes, and saves and opens again
// unchanged.
class DesignFileValues {
public:
    // Brings the values to the form the program keeps them in (the largest
    // widths even, the other section family settings within the ranges the
    // program edits them in, a tweak switched on without points off, each
    // change logged) and then returns the empty text when the design fits
    // together; otherwise the first value that does not, named, in words for
    // the user.
    static QString admit(DesignFileContent& content);
    // How a refusal quotes the measures it names: as a file holds them, in
    // millimetres, or as the design windows show them.
    enum class Units { AsTheFileHoldsThem, AsTheWindowsShowThem };
    // The empty text when the values fit together as a hull: a length a
    // design may have, outline codes an outline exists for, its stations on
    // the hull, the largest section, the widest waterline and the greatest
    // draft in the water, heights and widths within what a design may hold,
    // shape factors of 1 and more and a largest area; otherwise the first
    // that does not, after `holder` ("The design file"). What admit refuses
    // of the values, and what a change of the design must not bring, since
    // the curves would run for minutes over it before any judgement.
    static QString valuesFault(const std::array<int, 61>& values, const QString& holder, Units units);
    // The empty text for a hull length the program accepts; otherwise why
    // not. A reader that places points along the hull checks it first.
    static QString lengthFault(int length);
    // The empty text for a point of the deck or of a tweak curve (`what`,
    // numbered from 1) whose station lies on the hull of `length` mm;
    // otherwise the point, its station and the hull, after `holder` ("The
    // design file"). A reader checks each point as it places it.
    static QString pointOffHull(const QString& holder, const QString& what, int number, int station, int length);
    // The same for every deck and tweak point of the design, the first that
    // lies off the hull: what a reader of it would refuse, in centimetres
    // as the design windows show a design's stations.
    static QString pointsOffHull(const QString& holder, const DesignFileContent& content);

    // A design store row as a refusal names it, in the words the design
    // windows use ("the waterline's leave", "shape factor 2 of the rocker").
    static QString wordsFor(int row);
    // A whole number as a refusal writes it: from five digits on its
    // thousands are grouped ("49,100,150"), so a designer reads it at a
    // glance. A sign and digits of any length are taken; other text is
    // returned as it is.
    static QString number(const QString& whole);
    static QString number(qint64 whole);
};
