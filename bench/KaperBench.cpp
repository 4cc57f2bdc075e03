// The cost of the resistance model: the effective waterline of the tutor
// design, and one stored design's whole chain (inputs, five table fills and
// both resistances at the eleven speeds), as the resistance window runs it
// for every row of its list.

#include "analysis/KaperBoat.h"
#include "support/DesignWriteFixture.h"
#include "analysis/KaperRows.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "persistence/KaperSeed.h"

#include <QSqlField>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

Kayak& tutor()
{
    static std::unique_ptr<Kayak> kayak = [] {
        auto k = std::make_unique<Kayak>();
        k->kayakCore->defaultCore(fixtureWrite());
        return k;
    }();
    return *kayak;
}

void effectiveWaterlineOfTheTutor(benchmark::State& state)
{
    KaperBoat model;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.rdEWL(&tutor()));
}
BENCHMARK(effectiveWaterlineOfTheTutor);

void oneStoredDesignsResistance(benchmark::State& state)
{
    KaperBoat model;
    for (auto _ : state) {
        model.ManuallyFillNecessaryForKaper(15.584, 15.413, 30.0, 225.753, 1.739, 0.55, 0.52, 12.0);
        model.FillTable1A();
        model.FillTable1B();
        model.FillTable1C();
        model.FillTable2();
        model.FillTable3();
        double total = 0.0;
        for (int i = 0; i < KaperBoat::kResistRows; ++i) {
            const double knots = KaperBoat::kFirstSpeed + KaperBoat::kSpeedStep * i;
            total += model.rdFrictionalResistance(knots) + model.rdResidualResistance(knots);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(oneStoredDesignsResistance);

// The reference rows as the reserve list reads them from the table.
QList<QSqlRecord> seedRecords()
{
    const char* columns[] = {"LWL", "EWL", "WetSur", "Disp", "BWL", "Cp", "LCB",
                             "AngB", "AngS", "LOA", "Draft", "BOA", "Cb", "Cx"};
    QList<QSqlRecord> records;
    int key = 0;
    for (const KaperSeed::Row& row : KaperSeed::rows()) {
        if (!row.values)
            continue;
        QSqlRecord r;
        const auto add = [&r](const char* name, const QVariant& value) {
            QSqlField field(QLatin1String(name), value.metaType());
            field.setValue(value);
            r.append(field);
        };
        add("kaID", ++key);
        add("Name", QString::fromUtf8(row.name));
        add("Created", QString::fromLatin1(row.created));
        add("KprNote", QString::fromUtf8(row.note));
        for (size_t i = 0; i < std::size(columns); ++i)
            add(columns[i], (*row.values)[i]);
        records << r;
    }
    return records;
}

// The reserve list's texts for every reference row, each row's curves
// computed afresh (goal: well under 10 ms for the whole list).
void reserveRowsOfTheReferenceKayaks(benchmark::State& state)
{
    const QList<QSqlRecord> records = seedRecords();
    KaperBoat model;
    for (auto _ : state)
        for (const QSqlRecord& r : records)
            benchmark::DoNotOptimize(KaperRows::stored(r, model));
}
BENCHMARK(reserveRowsOfTheReferenceKayaks)->Unit(benchmark::kMillisecond);

}  // namespace
