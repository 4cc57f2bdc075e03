#pragma once

#include <QTemporaryDir>

// The per-user folders of a benchmark run (home, data, configuration, cache,
// documents, desktop) pointed at one temporary folder, removed with it: the
// design objects a benchmark builds look for and write their per-user files.
class BenchHome {
public:
    BenchHome();
    bool isValid() const { return home.isValid(); }

private:
    QTemporaryDir home;
};
