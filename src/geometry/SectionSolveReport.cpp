/*
 * Collects solver notes and failed stations over a pass, then turns them into one text and shows
 * it once. Notes with identical text share an entry holding their stations, so one trouble at many
 * stations takes one line. Both ways of writing out stations work from the runs that runsOf finds.
 */
#include "geometry/SectionSolveReport.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "geometry/CrossSection.h"

#include <QStringList>

namespace {

// The one solver failure that also shows the section's working values.
const QString isoArcFitFailure = QStringLiteral("bug in Bot10: circle intersections not two: Type 4, POINT: ");

}  // namespace

void SectionSolveReport::add(const CrossSection& section)
{
    if (section.sSolveNote.isEmpty())
        return;
    for (Note& note : notes) {
        if (note.text == section.sSolveNote) {
            note.stations.append(section.iPoint);
            return;
        }
    }
    // A new text keeps its place in order of first appearance; show() compares that order too, as
    // the two lists are compared element by element.
    notes.append({section.sSolveNote, {section.iPoint}});
    if (section.sSolveNote == isoArcFitFailure && parameterText.isEmpty())
        parameterText = section.rsParameterText();
}

void SectionSolveReport::addFailure(int station)
{
    failedStations.append(station);
}

bool SectionSolveReport::isEmpty() const
{
    return notes.isEmpty() && failedStations.isEmpty();
}

bool SectionSolveReport::hasFailures() const
{
    return !failedStations.isEmpty();
}

QString SectionSolveReport::text() const
{
    QStringList lines;
    for (const Note& note : notes) {
        // A text written for the designer says where in its own words; the
        // solvers' own texts that name their station end with a blank before it.
        if (note.text.contains(QStringLiteral("%1"))) {
            lines.append(note.text.arg(stationsInWords(note.stations)));
            continue;
        }
        // A text ending in a blank already leads into its stations, so the list follows directly;
        // adding the joint there would name the stations twice.
        const QString joint = note.text.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" -- stations (mm): ");
        lines.append(note.text + joint + rsStations(note.stations));
    }
    if (!failedStations.isEmpty()) {
        lines.append(FailureReporter::exceptionText(QStringLiteral("CrossSection"), QStringLiteral("UpdateProperties"))
                     + QStringLiteral(" -- stations (mm): ") + rsStations(failedStations));
    }
    QString text = lines.join(QLatin1Char('\n'));
    if (!parameterText.isEmpty())
        text += QStringLiteral("\n\n") + parameterText;
    return text;
}

void SectionSolveReport::show(const SectionSolveReport& previous) const
{
    if (isEmpty())
        return;
    // Only a pass without failures can be silenced by an equal earlier one; failed stations are
    // shown again however often they recur.
    if (failedStations.isEmpty() && notes == previous.notes)
        return;
    // A pass with a station that failed outright is a failure; one whose
    // solves all ran is the solver's report of its notes.
    if (!failedStations.isEmpty())
        FailureReporter::report(text());
    else
        DialogService::instance().showMessage(text(), DialogService::MessageKind::SolverReport);
}

QString SectionSolveReport::rsStations(const QList<int>& stations)
{
    QStringList runs;
    for (const auto& [first, last] : runsOf(stations))
        runs.append(first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
    return runs.join(QStringLiteral(", "));
}

QString SectionSolveReport::stationsInWords(const QList<int>& stations)
{
    // In centimetres, as the windows show stations.
    const auto cm = [](int station) { return NumberFormat::format(station / 10.0, QStringLiteral("#,##0.#")); };
    if (stations.size() == 1)
        return QStringLiteral("station %1 cm").arg(cm(stations.first()));
    QStringList runs;
    for (const auto& [first, last] : runsOf(stations))
        runs.append(first == last ? cm(first) : QStringLiteral("%1 to %2").arg(cm(first), cm(last)));
    // Needs at least one station, or there is no last run to take. Stations 100, 110, 120 and 200
    // give "10 to 12" and "20", joined as "stations 10 to 12 and 20 cm"; a single run leaves the
    // list empty and needs no "and".
    const QString lastRun = runs.takeLast();
    if (runs.isEmpty())
        return QStringLiteral("stations %1 cm").arg(lastRun);
    return QStringLiteral("stations %1 and %2 cm").arg(runs.join(QStringLiteral(", ")), lastRun);
}

QList<std::pair<int, int>> SectionSolveReport::runsOf(const QList<int>& stations)
{
    QList<std::pair<int, int>> runs;
    int i = 0;
    while (i < stations.size()) {
        int j = i;
        // A run grows while the next station is larger by at most 10: 100, 110, 120, 200 gives
        // (100, 120) and (200, 200). A repeated or smaller station starts a new run, so the
        // stations are expected in rising order.
        while (j + 1 < stations.size() && stations[j + 1] > stations[j] && stations[j + 1] - stations[j] <= 10)
            ++j;
        runs.append({stations[i], stations[j]});
        i = j + 1;
    }
    return runs;
}
