#include "office/InvoiceMail.h"

#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/OrderNumber.h"
#include "office/BackOffice.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/MailSend.h"
#include "services/MailSignature.h"
#include "templates/AddressPlaceholders.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <optional>

double InvoicePdfWaitSeconds = 10;

namespace {

const QString kTitle = QStringLiteral("Rechnung als PDF per eMail");
const QString kStatus = QStringLiteral("Vertrieb - Rechnung als PDF per eMail - ");

} // namespace

qint32 InvoiceOrderNumber(const QString& remarks, const QString& selection) {
    const QString text = selection.size() > 4 ? selection : remarks;
    const qsizetype plus = text.indexOf(u'+');
    if (plus < 0) return 0;
    const double n = Val(text.mid(plus + 1));
    return n > 0 && n < 2e9 ? qint32(n) : 0;
}

bool InvoiceFileNameFits(const QString& fileName, qint32 orderNumber) {
    const QRegularExpression fits(QStringLiteral("(?<![0-9])") + QString::number(orderNumber) +
                                      QStringLiteral("(?![0-9]).*-0\\.[^/]*$"),
                                  QRegularExpression::CaseInsensitiveOption);
    return fits.match(fileName).hasMatch();
}

QString InvoiceDocumentFind(const QString& postFolder, qint32 orderNumber) {
    StringListControl found;
    ListFilesAddRecursive(
        postFolder, QStringLiteral("*") + QString::number(orderNumber) + QStringLiteral("*-0.*"), found);
    for (const QString& path : found.items())
        if (InvoiceFileNameFits(QFileInfo(path).fileName(), orderNumber)) return path;
    return {};
}

void mnuVertriebJobPdfAlsEmail_Click() {
    AddressWindow& w = addressWindow();
    std::optional<WaitCursor> hourglass(std::in_place);
    const auto status = [&](const QString& text) { w.status(text); };
    const auto finish = [&] {
        hourglass.reset();
        status(QStringLiteral("Bereit"));
    };
    w.setTabPage(0);
    TextBox& remarks = w.Feld(11);
    const qint32 number = InvoiceOrderNumber(remarks.Text(), remarks.SelText());
    if (number < 1000 || number > OrderNumberAdvance(0)) {
        MsgBox(
            MsgTextFormat(QStringLiteral(
                "Konnte keine Auftrags-Nummer finden.~~Bitte den Text markieren und noch einmal starten.")),
            vbExclamation, kTitle);
        return finish();
    }
    status(kStatus + QStringLiteral("Suche Rechnung Nr ") + QString::number(number));
    w.ListeSort().Clear();
    const QString document = InvoiceDocumentFind(BackOfficeFolder() + QStringLiteral("/Post"), number);
    if (document.isEmpty() || !QFileInfo(document).isFile()) {
        MsgBox(MsgTextFormat(QStringLiteral("Konnte keine Rechnung unter Auftrag ") +
                             QString::number(number) + QStringLiteral(" finden.")),
               vbExclamation, kTitle);
        return finish();
    }
    w.ListeSort().AddItem(document);
    status(kStatus + QStringLiteral("Öffne Rechnung ") + document);
    shell::openDocument(document);
    QCoreApplication::processEvents();
    QString pdf = TempFolder() + QStringLiteral("/Rechnung_Zadaziz-Ezovaduda_") + QString::number(number) +
                  QStringLiteral(".pdf");
    pdf.replace(QStringLiteral(".."), QStringLiteral("."));
    // The path on the clipboard, for the print dialog's file name.
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(pdf);
    QCoreApplication::processEvents();
    WaitSeconds(InvoicePdfWaitSeconds);
    hourglass.reset();
    status(kStatus + QStringLiteral("Suche PDF"));
    MsgBox(MsgTextFormat(QStringLiteral("Suche nach Rechnung '") + pdf + u'\''), vbInformation, kTitle);
    if (!QFileInfo(pdf).isFile()) {
        MsgBox(MsgTextFormat(QStringLiteral("Konnte keine Rechnung '") + pdf +
                             QStringLiteral("' finden.~~Bitte eine PDF-Datei per Word erstellen.")),
               vbExclamation, kTitle);
        return finish();
    }
    status(kStatus + QStringLiteral("Versende PDF"));
    const QString n = QString::number(number);
    const QString body =
        QStringLiteral("Hallo ") + w.Feld(21).Text() + u' ' + w.Feld(1).Text() +
        QStringLiteral(",~~~anbei erhalten Sie die Rechnung im PDF-Format für den Auftrag ") + n +
        QStringLiteral(".~~~Viele Grüße, ") + OperatorName() + QStringLiteral(" ~~") + MailSignature +
        QStringLiteral("~~");
    const bool sent = MailSend(w.Feld(14).Text(),
                               QStringLiteral("Zadaziz-Ezovaduda - Rechnung für Auftrag ") +
                                   Format(double(number), QStringLiteral("00000")),
                               body, false, pdf);
    // Only a mail that was handed on is logged, and only one that carries
    // the PDF as sent: the mail link opens a mail without it.
    const bool attached = MailSendCarriesAttachment(pdf);
    if (sent) {
        const RecordList& list = w.Liste();
        const QString line = list.ListIndex() >= 0 ? list.List(list.ListIndex()) : QString();
        const QString done =
            attached ? QStringLiteral("versendet") : QStringLiteral("Mail geöffnet, PDF nicht angehängt");
        try {
            BackOfficeLogWrite(AddressPlaceholdersExpand(
                QStringLiteral("Info: Rechnung als PDF an {Vorname} {Nachname} #{Index} / {eMail} ") + done,
                line));
        } catch (const VbError& e) {
            MsgBox(QStringLiteral("Das Logbuch des Vertriebs konnte nicht geschrieben werden:\n") +
                       e.description(),
                   vbExclamation, kTitle);
        }
    }
    if (sent && !attached) {
        QGuiApplication::clipboard()->setText(pdf);
        MsgBox(MsgTextFormat(
                   QStringLiteral("Die eMail ist im eMail-Programm geöffnet, aber ohne die Rechnung: "
                                  "bitte die PDF-Datei ´") +
                   pdf + QStringLiteral("´ dort von Hand anhängen.~~Ihr Pfad steht in der Zwischenablage.")),
               vbInformation, kTitle);
    }
    finish();
}
