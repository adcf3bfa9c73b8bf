#pragma once
// Single-instance tests: folders of the test's own, a process end that throws
// instead of ending the test binary, and the listening socket closed after.
#include "env/ProgramEnd.h"
#include "env/multiuser/SingleInstance.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"

struct Ended {};

class SingleInstanceTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        setProcessEnder([](int) { throw Ended{}; });
    }
    void TearDown() override {
        setProcessEnder({});
        instanceServerStop();
        VerzalenTest::TearDown();
    }

private:
    FolderRedirect m_folders;
};
