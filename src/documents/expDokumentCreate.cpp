// One document for the current address: numbered, copied from the template
// under the prepared name, filled or handed on by the template's kind, logged
// and counted.
#include "documents/DocumentFiles.h"
#include "documents/DocumentNames.h"
#include "documents/MailTemplate.h"
#include "documents/OfficeFill.h"
#include "documents/TemplateFileList.h"
#include "documents/TextTemplateFill.h"
#include "documents/TransferLines.h"
#include "documents/expDokument.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TokenList.h"
#include "common/WaitCursor.h"
#include "env/ActivityLog.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "templates/AddressTemplates.h"
#include "templates/TemplatesIni.h"
#include "templates/TransferFiles.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

QString counterSectionOf(int n) {
    return QStringLiteral("Bedingter Zähler ") + QString::number(n).rightJustified(2, u'0');
}

} // namespace

void DocumentCounterAdvance(const QString& counterSection) {
    const int step = DocStepOf(
        IniReadInit(TemplatesIniPath, counterSection, QStringLiteral("DocSchritt"), QStringLiteral("1")));
    IniCounterAdd(TemplatesIniPath, counterSection, QStringLiteral("DocNummer"), step);
}

void expDokument::mnuDocErstellen_Click() {
    const QString ini = TemplatesIniPath;
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Dokument erstellen aufgetreten."));
    std::optional<WaitCursor> wait;
    QString logText;
    QString logFile;
    run.step(1, [&] {
        wait.emplace();
        DebugLog(QStringLiteral("Doc: Start..."));
    });
    run.step(2, [&] { logFile = DataFolder() + QStringLiteral("/Log_Dokumente.txt"); });
    // A document that does not exist is neither numbered, logged nor counted.
    if (templateFileName().isEmpty()) {
        wait.reset();
        MsgBox(QStringLiteral("Wählen Sie bitte eine Vorlage, aus der das Dokument erstellt werden soll."),
               vbExclamation, QStringLiteral("Dokument erstellen"));
        return;
    }
    AddressWindow& w = addressWindow();
    run.step(3, [&] {
        const double number = IniCounterAdd(ini, CounterSection, QStringLiteral("DocNummer"), 0);
        logText = QStringLiteral("Dokument-Nr.") + Format(number, QStringLiteral("00000"));
    });
    run.step(4, [&] {
        logText += QStringLiteral(" an #") + Format(Val(w.Feld(23).Text()), QStringLiteral("00000"));
    });
    run.step(5, [&] {
        DebugLog(QStringLiteral("Doc: Platzhalter2Doc"));
        TransferFilesWrite();
    });
    const QString templateFile = templateFileName();
    const QString extension = QFileInfo(templateFile).suffix();
    run.step(6, [&] { txtSuffix->setText(extension.isEmpty() ? QString() : u'.' + extension); });
    run.step(7,
             [&] { IniWrite(ini, SettingsSection, QStringLiteral("VorlagenLast"), templateFile.trimmed()); });
    run.step(8, [&] {
        AdressParaSet(QStringLiteral("Datum"), Format(now(), QStringLiteral("dd.mm.yyyy")));
        AdressParaSet(QStringLiteral("Uhrzeit"), Format(now(), QStringLiteral("hh:nn")));
        AdressParaSet(QStringLiteral("DokNr"),
                      IniRead(ini, CounterSection, QStringLiteral("DocNummer"), QString()));
        for (int n = 1; n <= 9; ++n)
            AdressParaSet(QStringLiteral("DocZähler") + QString::number(n).rightJustified(2, u'0'),
                          QString::number(qint64(Val(IniRead(
                              ini, counterSectionOf(n), QStringLiteral("Zähler"), QStringLiteral("0"))))));
    });
    // The transfer path is mirrored into the Windows folder's INI files, which
    // this system does not have: step 9 has nothing to write.
    QString templatePathText;
    QString documentPath;
    run.step(10, [&] {
        templatePathText = templatePath();
        documentPath = DocumentPathJoin(OrdnerZ->currentText(), txtDatei->Text() + txtSuffix->Text());
        FolderPathCreate(LocalPath(OrdnerZ->currentText()));
    });
    run.step(11, [&] { documentPath = TemplateNameReplace(documentPath, TemplateNameOf(templateFile)); });
    int kind = KindOffice;
    run.step(12, [&] {
        std::array<QString, 3> lists;
        for (int j = 1; j <= 3; ++j) {
            const QString key = QStringLiteral("Typ") + QString::number(j);
            const QString stored = IniReadInit(ini, QStringLiteral("VorlagenTypen"), key,
                                               QString::fromUtf8(TemplateKindDefaults[size_t(j - 1)]));
            lists[size_t(j - 1)] =
                IniWrite(ini, QStringLiteral("VorlagenTypen"), key, TemplateKindListRewrite(stored, j));
        }
        kind = TemplateKindOf(extension, lists);
    });
    run.step(13, [&] {
        logText += QStringLiteral(" / Dokument: ") + QFileInfo(documentPath).completeBaseName();
        logText += QStringLiteral(" / Vorlage: ") + QFileInfo(templateFile).completeBaseName();
        DebugLog(QStringLiteral("Doc: Dot='") + templatePathText + u'\'');
        DebugLog(QStringLiteral("Doc: Doc='") + documentPath + u'\'');
        DebugLog(QStringLiteral("Doc: Typ=") + QString::number(kind) + u'=' +
                 QString::fromUtf8(TemplateKindDefaults[size_t(kind - 1)]));
    });
    const auto copyAsked = [&]() -> bool {
        if (QFileInfo::exists(LocalPath(documentPath))) {
            wait.reset();
            if (MsgBox(QStringLiteral("Soll das Dokument »") + documentPath +
                           QStringLiteral("« überschrieben werden?"),
                       vbYesNo + vbQuestion) != vbYes) {
                run.leave();
                return false;
            }
            wait.emplace();
        }
        DocumentCopy(templatePathText, documentPath);
        return true;
    };
    run.step(14, [&] {
        if (kind == KindOffice) {
            if (!copyAsked()) return;
            if (mnuSetupPlatzhalterOfficeIntern->isChecked()) {
                const QString target = LocalPath(documentPath);
                const QString ext = QFileInfo(target).suffix().toLower();
                if (ext == u"docx" || ext == u"odt") WordPlaceholdersReplace(target, TransferIniFile());
                if (ext == u"xlsx" || ext == u"ods") ExcelPlaceholdersReplace(target, TransferIniFile());
            }
            DocumentHandOver(documentPath, mnuDocAutoPrint->isChecked());
        }
    });
    run.step(15, [&] {
        if (kind == KindText) {
            if (!copyAsked()) return;
            DokumentErstellenTxt(LocalPath(documentPath));
            DocumentHandOver(documentPath, mnuDocAutoPrint->isChecked());
        }
    });
    run.step(16, [&] {
        if (kind == KindMail)
            DokumentErstellenEmail(LocalPath(templatePathText), mnuDocAutoPrint->isChecked() || shiftHeld());
    });
    run.step(17, [&] {
        const QString clip =
            IniReadInit(ini, SettingsSection, QStringLiteral("Kopiere in Zwischenablage"), QString());
        // The address is data here too: its braces are never read as variables.
        const QString text = AddressTemplateExpand(clip, DocumentRecordLine());
        if (text.isEmpty()) return;
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(text);
    });
    run.step(18, [&] { DocumentCounterAdvance(CounterSection); });
    run.step(19, [&] {
        for (int n = 1; n <= 9; ++n) {
            const QString section = counterSectionOf(n);
            const int parts = TokensSplit(IniRead(ini, section, QStringLiteral("Bedingung"), QString()),
                                          QStringLiteral("|"));
            bool counts = false;
            QString condition;
            for (int t = 1; t <= parts; ++t) {
                const QString part = TokenList[size_t(t)];
                if (part.isEmpty()) continue;
                if (templatePathText.contains(part, Qt::CaseInsensitive) ||
                    documentPath.contains(part, Qt::CaseInsensitive))
                    counts = true;
            }
            if (!counts) continue;
            condition = NameCapitalize(IniRead(ini, section, QStringLiteral("Bedingung"), QString()));
            const double value = IniCounterAdd(ini, section, QStringLiteral("Zähler"), 0);
            logText += QStringLiteral(" / Zähler ") + Format(value, QStringLiteral("00000")) +
                       QStringLiteral(" für '") + condition + QStringLiteral("' ");
            UseLogWrite(QStringLiteral("Bedingter Zähler '") + condition + QStringLiteral("' ") +
                            Format(value, QStringLiteral("00000")) + QStringLiteral(" an #") +
                            Format(Val(w.Feld(23).Text()), QStringLiteral("00000")) + u' ' + w.Feld(1).Text(),
                        DataFolder() + QStringLiteral("/Log_Dokumente_Zähler.txt"));
            IniCounterAdd(ini, section, QStringLiteral("Zähler"), 1);
            IniRead(ini, section, QStringLiteral("DocNameAd"), QString());
        }
    });
    run.step(20, [&] {
        wait.reset();
        UseLogWrite(logText, logFile);
        QCoreApplication::processEvents();
    });
    run.step(21, [&] {
        if (MultiDocRun) return;
        if (mnuSetupAdrSymb->isChecked()) MainWindowMinimize();
        mnuEnde_Click();
    });
}
