// The document dialog's commands around the creation: the cover document, the
// e-mail from a template, the logbook, the information box, the options and
// the views of the transfer files.
#include "documents/DocumentFiles.h"
#include "documents/TemplateFileList.h"
#include "documents/TextTemplateFill.h"
#include "documents/expDokument.h"

#include "common/FileLists.h"
#include "common/FilePaths.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/TextFiles.h"
#include "common/TextHelpers.h"
#include "env/FileFind.h"
#include "env/Folders.h"
#include "env/ProgramOpeners.h"
#include "env/ini/Ini.h"
#include "fields/MailToAddresses.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/Logbuch.h"
#include "templates/AddressTemplates.h"
#include "templates/TemplatesIni.h"
#include "templates/TransferFiles.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

namespace {

// The template list as the list helpers reach it.
class TemplateListControl : public ListControl {
public:
    explicit TemplateListControl(TemplateFileList& list) : m_list(list) {}
    int ListCount() const override { return m_list.ListCount(); }
    QString List(int index) const override { return m_list.List(index); }
    int ListIndex() const override { return m_list.ListIndex(); }
    void setListIndex(int index) override { m_list.setListIndex(index); }
    void AddItem(const QString& text) override { m_list.addItem(text); }
    void RemoveItem(int index) override { delete m_list.takeItem(index); }
    void Clear() override { m_list.clear(); }

private:
    TemplateFileList& m_list;
};

void transferFileShow(const QString& key) {
    const QString path = IniRead(QString(), QString(), key, QString());
    if (!path.isEmpty() && FileExists(LocalPath(path))) {
        TextEditorOpen(LocalPath(path), 0);
        return;
    }
    MsgBox(QStringLiteral("Die letzte Übertragungsdatei ist nicht vorhanden oder nicht definiert."),
           vbExclamation, QStringLiteral("Letzte Übertragungsdatei ansehen (") + key + u')');
}

} // namespace

QString expDokument::templateFileName() const {
    return DateiQ->FileName();
}

QString expDokument::templatePath() const {
    const QString name = templateFileName();
    return name.isEmpty() ? QString() : DocumentPathJoin(DateiQ->Path(), name);
}

void expDokument::statusShow(const QString& text) {
    addressWindow().status(text);
}

void expDokument::mnuBegleitdokument_Click() {
    TemplateListControl templates(*DateiQ);
    ListSelectLike(templates, QStringLiteral("_Begleitdokument*rtf"));
    txtDatei->setText(AddressTemplateExpand(QStringLiteral("% Begleitdokument - {Name} (#{Index5})"),
                                            DocumentRecordLine()));
    mnuDocErstellen_Click();
}

void expDokument::mnueMailToFromDoc_Click() {
    const QString name = templateFileName();
    const QString extension = u'.' + QFileInfo(name).suffix().toLower() + u'.';
    if (!name.isEmpty() && QStringLiteral(".rtf.txt.txe.").contains(extension)) {
        const QString temp = TempFileName(QStringLiteral("tmp"), QString());
        try {
            TransferFilesWrite();
            DocumentCopy(templatePath(), temp);
            DokumentErstellenTxt(temp);
            PendingMailBody = TextFileRead(temp);
        } catch (const VbError& error) {
            // No mail goes out with a body that was not filled.
            QFile::remove(temp);
            PendingMailBody.clear();
            reportError(error, QStringLiteral("Es ist ein Fehler beim eMail erstellen aufgetreten."));
            return;
        }
        QFile::remove(temp);
    }
    mnueMailTo_Click();
}

void expDokument::mnuLogbuch_Click() {
    QStringList suggestions{QString(), QStringLiteral("Zähler"), QStringLiteral("Bedingter Zähler")};
    const int year = today().year();
    for (int y = year; y > year - 6; --y)
        suggestions << u'.' + QString::number(y).rightJustified(4, u'0');
    LogbuchOpen(QStringLiteral("Logbuch - Dokumente erstellen"), DataFolder(),
                QStringLiteral("Log_Dokumente*.txt"), suggestions);
}

void expDokument::mnuInfos_Click() {
    const QString templates = CharsTrimRight(DateiQ->Path(), QStringLiteral("/"));
    const QString target = OrdnerZ->currentText();
    const QString text =
        QStringLiteral("Hier sind die Vorlagen :~ ") + templates + QStringLiteral("/_*.*~") +
        QStringLiteral(" ") + FileListGet(LocalPath(templates), QStringLiteral("_*.*"), QString()) +
        QStringLiteral(" Dateien gefunden~~~") + QStringLiteral("und hier die Dokumente:~ ") + target +
        QStringLiteral("~") + QStringLiteral(" ") +
        FileListGet(LocalPath(target), QStringLiteral("*.*"), QString()) +
        QStringLiteral(" Dateien gefunden");
    MsgBox(MsgTextFormat(text), vbInformation, windowTitle() + QStringLiteral(" - Infos"));
}

void expDokument::mnuDocAutoPrint_Click() {
    mnuDocAutoPrint->setChecked(!mnuDocAutoPrint->isChecked());
}

void expDokument::mnuSetupAdrSymb_Click() {
    mnuSetupAdrSymb->setChecked(!mnuSetupAdrSymb->isChecked());
    IniWrite(TemplatesIniPath, SettingsSection, QStringLiteral("Minimieren"),
             mnuSetupAdrSymb->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void expDokument::mnuSetupPlatzhalterOfficeIntern_Click() {
    mnuSetupPlatzhalterOfficeIntern->setChecked(!mnuSetupPlatzhalterOfficeIntern->isChecked());
}

void expDokument::mnuSetupAdr_Speichern_In_Click() {
    transferFileShow(QStringLiteral("Adr_Speichern_In"));
}

void expDokument::mnuSetupAdrIniSpeichernIn_Click() {
    transferFileShow(QStringLiteral("Adr_IniSpeichern_In"));
}
