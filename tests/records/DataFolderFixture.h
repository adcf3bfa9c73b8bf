#pragma once
// A fresh data folder for each test: the folders point at the test's own
// folder while it runs.
#include "env/Folders.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QByteArray>

class DataFolderTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        testFolders.data(dir());
        if (ConfigFolder().isEmpty()) testFolders.config(dir());
        if (TempFolder().isEmpty()) testFolders.temp(dir());
    }
    // Writes a data-folder file in Windows-1252 with the given bytes.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir() + u'/' + name;
        writeBytes(path, bytes);
        return path;
    }

    FolderRedirect testFolders;
};
