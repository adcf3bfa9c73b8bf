#pragma once
// A fresh data folder for each test: the folders point at the test's own
// folder while it runs.
#include "env/Folders.h"
#include "support/TestEnv.h"

#include <QByteArray>
#include <QFile>

class DataFolderTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_saved = folders();
        folders().DataFolder = dir();
        if (folders().ConfigFolder.isEmpty())
            folders().ConfigFolder = dir();
        if (folders().TempFolder.isEmpty())
            folders().TempFolder = dir();
        folders().initialised = true;
    }
    void TearDown() override {
        folders() = m_saved;
        VerzalenTest::TearDown();
    }
    // Writes a data-folder file in Windows-1252 with the given bytes.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir() + u'/' + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private:
    FolderState m_saved;
};
