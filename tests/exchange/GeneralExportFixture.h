#pragma once
// The general export's dialog on the records of a fixture address file, the
// clock at 17.12.2026 14:05:09, every dialog scripted.
#include "ExportFixture.h"
#include "exchange/general_export/expAllgemein.h"
#include "platform/Codec.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

class GeneralExportTest : public ExportTest {
protected:
    void TearDown() override {
        form.reset();
        ExportTest::TearDown();
    }
    // The records of tests/fixtures/exchange/general/Adressen.dat (title line left out).
    static QStringList fixtureRecords() {
        QStringList lines =
            textfile::readLines(testenv::fixture(QStringLiteral("exchange/general/Adressen.dat")));
        lines.removeFirst();
        return lines;
    }
    // The dialog loaded, its delayed rebuild done.
    expAllgemein& open(const QStringList& lines, const QList<int>& marked = {}) {
        records(lines, marked);
        form = std::make_unique<expAllgemein>();
        form->TimerExportData_Timer();
        return *form;
    }
    // The list row of a field.
    int rowOf(int field) const {
        for (int row = 0; row < form->ListeFelder->count(); ++row)
            if (form->ListeFelder->item(row)->data(Qt::UserRole).toInt() == field) return row;
        return -1;
    }
    void choose(int field, bool on = true) {
        form->ListeFelder->item(rowOf(field))->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // The header template of the standard fields (each caption + the separator).
    static QString standardColumns(const QString& separator, bool braces) {
        QString text;
        for (const char* c : {"Nachname", "Vorname", "Straße", "PLZ", "Ort", "Land", "Telefon", "Telefon 2",
                              "Mobiltelefon", "Mobiltelefon 2", "Telefax", "Zusatz", "eMail", "Anrede"}) {
            const QString caption = QString::fromUtf8(c);
            text += (braces ? u'{' + caption + u'}' : caption) + separator;
        }
        return text;
    }
    // Runs the export into `path`, answering the end question with `copy`.
    void exportTo(const QString& path, int copy = vbNo) {
        form->txtExpFile->setText(path);
        dialogsScript().answer(copy);
        form->mnuExportieren_Click();
    }

    std::unique_ptr<expAllgemein> form;
};
