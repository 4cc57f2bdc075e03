#pragma once

#include <QString>

// The texts of the rocker tweak window's rule report: the first rule the
// curve breaks with its station, or that it breaks none, over the list of
// the rules numbered as the rule codes are.
class RockerRuleReport {
public:
    // The message of the rule code (0 none, 1 to 9 a rule) followed by the
    // station in whole centimetres; code 0 has no station.
    static QString message(int code, int station);
    // The heading, an empty line and the nine rules, one a line, each line
    // ended.
    static QString explanation();
    // The message, an empty line and the explanation, as the report shows it.
    static QString report(int code, int station);
};
