#pragma once

// The right to change a design: its store of numbers, texts and deck points
// and its tweak points change only through functions that ask for one. The
// design door makes one for each command it runs and hands it to the change
// of that command, so a change of the open design made anywhere else does not
// compile. Two places build designs aside and hold a write of their own: the
// design gate, for the scratch designs it computes before one may enter, and
// the fixtures of tests and benchmarks, which lay out a design to measure.
class DesignWrite {
public:
    DesignWrite(const DesignWrite&) = delete;
    DesignWrite& operator=(const DesignWrite&) = delete;

private:
    DesignWrite() = default;

    friend class DesignDoor;
    friend class DesignGate;
    friend struct DesignWriteFixture;
};
