#pragma once

#include "core/DesignWrite.h"

#ifndef HALVOREN_TEST_FIXTURES
#error "The fixtures' write is for tests and benchmarks, built with HALVOREN_TEST_FIXTURES"
#endif

// The write of test and benchmark fixtures: they lay a design out to measure
// it, beside the design door on purpose. Everything they mean to judge goes
// through the door.
struct DesignWriteFixture {
    static const DesignWrite& write()
    {
        static const DesignWrite fixture;
        return fixture;
    }
};

inline const DesignWrite& fixtureWrite()
{
    return DesignWriteFixture::write();
}
