#pragma once
// The records fixture, leaving the shared main window as it found it: no
// addresses, no marks, writable.
#include "RecordsFixture.h"

class Records2Test : public RecordsTest {
protected:
    void TearDown() override {
        main->Liste().Clear();
        ReadOnlyMode = 0;
        DataModified = 0;
        DeleteWithoutQuestion = 0;
        RecordsTest::TearDown();
    }
};
