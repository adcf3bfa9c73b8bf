#pragma once
// The document manager over a document folder of the test's own, with the
// default masks; its start-up tick held back and the list read once.
#include "DocumentFixture.h"
#include "documents/Auswahl_Dokumente.h"
#include "documents/DocumentGrid.h"

#include <QFileInfo>

class DocumentManagerTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        QDir().mkpath(targets);
        settings(QStringLiteral("[def]\r\nDocNummer=1\r\nDocordner=") + targets + QStringLiteral("\r\n"));
    }
    // A document below the document folder (subfolders made as needed).
    QString doc(const QString& name, const QByteArray& bytes = "x") {
        const QString path = targets + u'/' + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
        return path;
    }
    std::unique_ptr<Auswahl_Dokumente> manager() {
        auto m = std::make_unique<Auswahl_Dokumente>();
        m->TimerInit->stop();
        m->waitSeconds = 0;
        m->show();
        m->mnuListRead_Click();
        return m;
    }
    // The file names of the rows, in row order.
    static QStringList files(const Auswahl_Dokumente& m) {
        QStringList names;
        for (int r = 0; r < m.ListBox->RowCount(); ++r)
            names << m.ListBox->Cell(r, 1);
        return names;
    }
};
