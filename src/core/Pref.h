#pragma once

#include <QString>

// The user's preferences. One object holds them for the whole run; the
// preferences window is the only place that changes them and every other part
// reads the properties directly. They last from one run to the next in the
// text file "HalvorenPreference" in the per-user application-data folder:
// three lines, each the decimal text of one integer, in the order Imperial,
// Disp_MaxArea, BowSternLeftRight (not the declaration order).
class Pref {
public:
    // Sets the defaults, then reads the preference file. A value outside its
    // range keeps its default; a missing file is written with the defaults.
    Pref();
    // A preferences object that goes away stops being the program's.
    ~Pref();
    Pref(const Pref&) = delete;
    Pref& operator=(const Pref&) = delete;

    // The program's preferences, which the unit texts and a new curve of
    // areas read: the object the application installed, nullptr when there is
    // none. Not owned.
    static Pref* current();
    static void install(Pref* prefs);

    // Writes the three values to the preference file, replacing it whole. A
    // failure is reported and leaves the values in memory as they are.
    void SavePref();

    // The imperial twin of every length read-out: 0 none, 1 feet and inches,
    // 2 decimal feet.
    int Imperial = 1;
    // 0 the bow on the left, 1 on the right, as an earlier edition kept it:
    // kept in the file, but every window draws and labels the bow on the left.
    int BowSternLeftRight = 0;
    // 0 the displacement is the value entered for the curve of areas, 1 the
    // maximum underwater area is.
    int Disp_MaxArea = 0;

    static constexpr const char* fileName = "HalvorenPreference";

private:
    // Reads the lines of an existing file; false when it cannot be read.
    bool readFile(const QString& path);
};
