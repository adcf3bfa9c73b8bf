// One document for each selected address, and the next document's name on the
// clipboard.
#include "documents/DocumentFiles.h"
#include "documents/DocumentNames.h"
#include "documents/TemplateFileList.h"
#include "documents/expDokument.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "env/ini/Ini.h"
#include "platform/Coolbar.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "templates/TemplatesIni.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QToolButton>

void expDokument::mnuDocErstellen2_Click() {
    const QString ini = TemplatesIniPath;
    AddressWindow& w = addressWindow();
    RecordList& list = w.Liste();
    QToolButton* info = coolbar->Button(QStringLiteral("bezInfo"));
    MultiDocRun = true;
    if (info) info->setText(QString());

    const double warnFrom = Val(IniReadInit(ini, QStringLiteral("Selektion"),
                                            QStringLiteral("Warnung ab Anzahl"), QStringLiteral("4")));
    const int total = list.SelCount();
    if (total >= warnFrom && !mnuDocAutoPrint->isChecked()) {
        const int answer = MsgBox(
            MsgTextFormat(
                QStringLiteral("Es wurden ") + Format(double(total), QStringLiteral("#,##0")) +
                QStringLiteral(" Adressen ausgewählt. Entsprechend viele Dokumente werden gleichzeitig (!) "
                               "geöffnet.~~Alternativ können Sie unter ->Einstellungen die Option ´Dokument "
                               "gleich drucken bzw. versenden´ aktivieren.~~Möchten Sie diese Option jetzt "
                               "aktivieren?")),
            vbYesNoCancel + vbQuestion, QStringLiteral("Mehrere Dokumente erstellen"));
        if (answer == vbCancel) {
            MultiDocRun = false;
            return;
        }
        if (answer == vbYes) mnuDocAutoPrint->setChecked(true);
    }
    IniWrite(ini, SettingsSection, QStringLiteral("VorlagenLast"), templateFileName().trimmed());
    // The pause between documents gives each one's program time to start.
    double pauseMs = Val(IniReadInit(ini, QStringLiteral("Selektion"), QStringLiteral("WarteZeit_ms"),
                                     QStringLiteral("1000")));
    if (pauseMs < 100) pauseMs = 100;

    int done = 0;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (!list.Selected(i)) continue;
        QCoreApplication::processEvents();
        list.setListIndex(i);
        QCoreApplication::processEvents();
        Vorgaben_Setzen();
        ++done;
        if (info)
            info->setText(Format(100.0 * done / total, QStringLiteral("0")) +
                          QStringLiteral("% erledigt ... Dokument für ") +
                          (w.Feld(2).Text() + u' ' + w.Feld(1).Text()).trimmed() +
                          QStringLiteral(" wird erstellt"));
        QCoreApplication::processEvents();
        mnuDocErstellen_Click();
        WaitSeconds(pauseMs / 1000.0);
    }
    MultiDocRun = false;
    if (mnuSetupAdrSymb->isChecked()) MainWindowMinimize();
    mnuEnde_Click();
}

void expDokument::mnuDocName2ZA_Click() {
    QString path = DocumentPathJoin(OrdnerZ->currentText(), txtDatei->Text() + txtSuffix->Text());
    path = TemplateNameReplace(path, TemplateNameOf(templateFileName()));
    const QString text = (PathPart(path, 0) + PathPart(path, 1)).trimmed();
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
    DocumentCounterAdvance(CounterSection);
    QCoreApplication::processEvents();
    MsgBox(MsgTextFormat(
               QStringLiteral("Der Dateiname ~~´") + text +
               QStringLiteral("´~~befindet sich in der Zwischenablage~und die Zähler wurden incrementiert.")),
           vbInformation, QStringLiteral("Dokumenten-Name in Zwischenablage kopieren"));
    mnuEnde_Click();
}
