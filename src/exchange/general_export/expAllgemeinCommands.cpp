// The dialog's commands: the run, the schema files and the quick exports.
#include "common/ControlsEnable.h"
#include "common/FilePaths.h"
#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "exchange/general_export/expAllgemein.h"
#include "platform/Dialogs.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

const QString kSchemaFilter = QStringLiteral("Exportschema|*.exp|Alles|*.*|");

} // namespace

ExportRunSettings expAllgemein::runSettings() const {
    ExportRunSettings s;
    s.path = txtExpFile->text();
    s.header = templateText(0);
    s.dataLine = templateText(1);
    s.footer = templateText(2);
    s.filter = txtFilter->currentText();
    s.ageEntry = txtAlter->currentText();
    s.selectedOnly = chkSel->isChecked();
    s.rules.umlautsToAscii = chkVokale->checkState() != Qt::Unchecked;
    s.rules.lineBreaksAllowed = chkDoCrLf->checkState() != Qt::Unchecked;
    return s;
}

void expAllgemein::mnuExportieren_Click() {
    if (m_running) return;
    // A rebuild still waiting would change the templates between two records.
    if (TimerExportData->isActive()) TimerExportData_Timer();
    m_running = true;
    const ExportRunHooks hooks{[this](bool enable) { ControlsEnable(enable, this); },
                               [this](const QString& text) { bezProgress->setText(text); }};
    ExportRun(runSettings(), addressWindow().Liste(), hooks);
    TimerExportData->stop();
    m_running = false;
    if (m_closeAfterRun) {
        m_closeAfterRun = false;
        befAbbrechen_Click();
    }
}

ExportSchema expAllgemein::schema() const {
    ExportSchema s;
    s.exportFile = txtExpFile->text();
    s.remark = txtBem->text();
    s.separator = txtSep->currentText();
    s.filter = txtFilter->currentText();
    s.age = txtAlter->currentIndex();
    s.surround = txtUmfeld->currentText();
    s.umlauts = chkVokale->Value();
    s.lineBreaks = chkDoCrLf->Value();
    for (int row = 0; row < ListeFelder->count(); ++row) {
        const QListWidgetItem* item = ListeFelder->item(row);
        s.fields.push_back({item->text(), item->checkState() == Qt::Checked});
    }
    s.header = templateText(0);
    s.dataLine = templateText(1);
    s.footer = templateText(2);
    return s;
}

void expAllgemein::schemaApply(const ExportSchema& s) {
    txtExpFile->setText(s.exportFile);
    chkVokale->setValue(s.umlauts);
    chkDoCrLf->setValue(s.lineBreaks);
    txtFilter->setEditText(s.filter);
    txtBem->setText(s.remark);
    txtSep->setEditText(s.separator);
    txtUmfeld->setEditText(s.surround);
    txtAlter->setCurrentIndex(s.age);
    for (int row = 0; row < ListeFelder->count() && size_t(row) < s.fields.size(); ++row)
        ListeFelder->item(row)->setCheckState(s.fields[size_t(row)].chosen ? Qt::Checked : Qt::Unchecked);
    // The changes above started the rebuild, which would replace the templates.
    TimerExportData->stop();
    setTemplateText(0, s.header);
    setTemplateText(1, s.dataLine);
    setTemplateText(2, s.footer);
}

void expAllgemein::mnuSchemaSpeichern_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Export-Schema speichern");
    request.filter = kSchemaFilter;
    request.initialDir = DataFolder();
    request.fileName = PathPart(m_schemaPath, 3);
    request.askReplace = true;
    const std::optional<QString> chosen = dialogs().saveFile(request);
    if (!chosen || chosen->isEmpty()) return;
    CurDirSet();
    m_schemaPath = *chosen;
    if (!ExportSchemaWrite(m_schemaPath, schema())) {
        MsgBox(QStringLiteral("Das Export-Schema »") + m_schemaPath +
                   QStringLiteral("« konnte nicht gespeichert werden."),
               vbExclamation, ExportTitle);
    }
}

void expAllgemein::SchemaLaden_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Export-Schema laden");
    request.filter = kSchemaFilter;
    request.initialDir = DataFolder();
    request.fileName = PathPart(m_schemaPath, 3);
    const std::optional<QString> chosen = dialogs().openFile(request);
    if (!chosen || chosen->isEmpty()) return;
    CurDirSet();
    m_schemaPath = *chosen;
    ExportSchema s = schema();
    if (!ExportSchemaRead(m_schemaPath, s)) {
        MsgBox(QStringLiteral("Die Datei »") + m_schemaPath +
                   QStringLiteral("« ist kein gültiges Korvins-Verzalen Export-Schema."),
               vbExclamation, ExportTitle);
        return;
    }
    schemaApply(s);
    txtExpFile->setFocus();
    txtExpFile->selectAll();
}

void expAllgemein::mnuExpStandard_Click() {
    txtSep->setEditText(QStringLiteral("{Tab}"));
    txtUmfeld->setEditText(QString());
    txtExpFile->setText(
        PathWithFileNameAs(TempFolder() + QStringLiteral("/Korvins-Verzalen Export.txt"), NameCapitalize));
    chkVokale->setChecked(false);
    txtFilter->setEditText(QString());
    fieldsChoose(ExportFrequentFields);
    rebuildStart();
}

void expAllgemein::quickExportSet(const QString& separator, const QString& fileName, const QAction* entry) {
    txtSep->setEditText(separator);
    txtUmfeld->setEditText(QString());
    chkVokale->setChecked(false);
    txtExpFile->setText(PathPart(txtExpFile->text(), -1) + u'/' + fileName);
    txtBem->setText(entry->text());
}

void expAllgemein::mnuExpSerDruck_Click() {
    quickExportSet(QStringLiteral("{Tab}"), QStringLiteral("Seriendruck.txt"), mnuExpSerDruck);
    rebuildStart();
}

void expAllgemein::mnuExpOutlook_Click() {
    quickExportSet(QStringLiteral(","), QStringLiteral("Korvins-Verzalen Export.csv"), mnuExpOutlook);
    fieldsChoose(ExportOutlookFields);
    TimerExportData_Timer();
    TimerExportData->stop();
    setTemplateText(0, ExportOutlookHeader(templateText(0)));
}
