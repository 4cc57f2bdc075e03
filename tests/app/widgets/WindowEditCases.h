#pragma once

#include "CommandLog.h"
#include "DesignRoundTrip.h"
#include "WindowDrive.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "design/WriteReadCore.h"
#include "support/RefusalWording.h"
#include "support/ScriptedDialogService.h"
#include "support/UndrawnStockWidgets.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <map>
#include <ostream>
#include <string>
#include <vector>

// The edits the seven design windows offer, found in the windows themselves:
// each window opened from its menu on the tutor, its child controls walked
// and each control that can change a design given its cases (a field's least
// and greatest value, one step inside each, a third and two thirds of its
// range and a visit without typing; an arrow stepper driven to the same
// values; each row of a pop-up; a click of a check box, radio button or
// push button (insert, delete, Refresh, the range buttons...); a
// slider moved by its keys; a deck or tweak point chosen and nudged). A case
// is run through real events in the window of a start design, and judged by
// what the design opens again as.
namespace WindowEdit {

using W = WriteReadCore;

struct DesignWindow {
    // In case names.
    const char* key;
    // The menu item that opens it, and its window code.
    const char* item;
    int code;
};
const std::vector<DesignWindow>& designWindows();

struct StartPoint {
    // In case names.
    const char* key;
    const char* description;
};
const std::vector<StartPoint>& startDesigns();

enum class Kind { Field, Arrows, Points, PopUp, Check, Radio, Slider, Button };

// One control of a window, found again by its kind and its place among the
// window's controls of that kind (the order of the window's children).
struct Control {
    int window = 0;
    Kind kind = Kind::Field;
    int ordinal = 0;
    // The name of the case's control: its kind, place and the label beside
    // it on the tutor.
    std::string name;
    // Pop-ups: their rows.
    int rows = 0;
};
// Every control of the seven windows, walked on the tutor once.
const std::vector<Control>& controls();
// The window's controls of the kind, in the order of its children.
std::vector<QWidget*> controlsOfKind(QWidget* window, Kind kind);
// The text of one step up from the value the field shows, or down from its
// greatest.
QString oneStepFrom(QLineEdit* field);

enum class Move {
    Least,
    StepInFromLeast,
    Third,
    TwoThirds,
    StepInFromGreatest,
    Greatest,
    LeftWithoutTyping,
    Row,
    Click,
    // A point chosen, then its arrow pressed up or down once, or 20 times.
    Up,
    Down,
    UpMany,
    DownMany,
    // A field emptied (all selected, Backspace), then another field of its
    // window clicked, typed one step from the value it shows and left with
    // Tab; and that other field's edit alone, for the emptied case to be
    // judged against.
    Emptied,
    OtherTyped,
};

struct Case {
    std::string name;
    int design = 0;
    Control control;
    Move move = Move::Least;
    // Pop-ups: the row chosen. Points: which point is chosen (the chooser
    // pressed up that many times). Emptied fields: the place among the
    // window's fields from which the other field is looked for (the first
    // offered from there on).
    int row = 0;
};
void PrintTo(const Case& c, std::ostream* out);
// Whether the case's edit is a single command: a field typed, a pop-up's
// row, a click. Arrows, sliders and points are driven step by step, each
// step a command of its own.
bool isOneCommand(const Case& c);

// The cases of every control for one start design.
std::vector<Case> casesFor(int design);
// The emptied case of every number field for one start design.
std::vector<Case> emptiedCasesFor(int design);
// Every case, design by design.
const std::vector<Case>& allCases();
// For value-parameterised tests.
std::string caseName(const Case& c);

using DesignRoundTrip::wettedSurfaceBound;

// The application with its shell, a scripted dialog service, the log of its
// commands and the hand that drives them; the start design open.
class Session {
public:
    Session();
    ~Session();

    // Makes the start design the open design, as a user starts: the tutor
    // as a design of their own, Create's hulls and the designs edited from
    // them opened from their files. Forgets the boxes of the making.
    void start(int design);

    QWidget* open(const DesignWindow& window);
    // The case's edit through real events, in its window (opened when it is
    // not in front). A control the window hides or disables gives the reason
    // it is not offered; the empty text when the edit was made.
    QString edit(const Case& c);
    // Another window than `notThis` from the menu, as a user goes on after
    // an edit: which of the others is given by `turn` (the case's name).
    void openAnother(int notThis, const std::string& turn);

    // Judges the open design as the case's end: the words of every refusal
    // and of every notice of a measure the log holds (each names the value
    // a field was typed with when it came of that field); unchanged from
    // `before` when no refusal came from the log's `refusalsFrom` on, or saved,
    // closed and opened again equal with every read-out equal and a hull's
    // figures. Failures are test failures naming `what`. Gives which it was:
    // "refused", "unchanged", "kept" or "kept in part".
    std::string judge(const W::CopyParts& before, qsizetype refusalsFrom, const std::string& what);

    W& core();
    qsizetype refusalCount();

    // What the last emptied or other-typed case met: the two fields, and
    // the texts the emptied one showed before it was emptied and once the
    // focus had left it (empty for the other field typed alone).
    struct FieldsMet {
        QLineEdit* emptied = nullptr;
        QLineEdit* other = nullptr;
        QString before;
        QString left;
    } fieldsMet;

    // The cases read the store, the boxes and the texts the windows show:
    // Qt's stock widgets go undrawn while the program's own draw, from before
    // the application is made until it is gone.
    UndrawnStockWidgets undrawn;
    ScriptedDialogService dialogs;
    App app;
    AppShell shell{app};
    CommandLog log{dialogs};
    WindowDrive drive{log};
    int design = 0;
    // The value each field case typed, by the case's name.
    std::map<std::string, RefusalWording::Typed> typed;
    // Where the case's design is saved to, and the name it is saved under.
    QString savedFile() const;
};

}  // namespace WindowEdit
