#include "telephony/phone_exports/CallMonitorExport.h"

#include "common/MessageText.h"
#include "env/Help.h"
#include "env/ini/Ini.h"
#include "exchange/ListExportProgress.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "telephony/phone_exports/PhoneExportFormats.h"
#include "telephony/phone_exports/PhoneExportFrame.h"

#include <QFileInfo>

#include <array>

namespace {

const QString kTitle = QStringLiteral("ISDN-PowerMonitor exportieren");

const std::array<PhoneNumberField, 6> kFields{{{FieldPhone, ""},
                                               {FieldPhone2, " Fon2"},
                                               {FieldMobile, " Mobil"},
                                               {FieldMobile2, " Mobil2"},
                                               {FieldDataPhone, " Data"},
                                               {FieldFax, " Fax"}}};

QString callerName(const RecordFieldArray& f, const QString& typeText, const QString& fileTitle) {
    QString name = Trim(f[FieldLastName] + u' ' + f[FieldFirstName] + typeText + QStringLiteral(" [") +
                        fileTitle + u']');
    name = ReplaceAll(name, QStringLiteral(";"), QStringLiteral(","));
    return Trim(ReplaceAll(name, QStringLiteral("  "), QStringLiteral(" ")));
}

class CallMonitorExport : public PhoneExportFormat {
public:
    QString menuEntry() const override { return QStringLiteral("mnuExporISDNPowerMonitor"); }
    void run() override;
};

void CallMonitorExport::run() {
    PhoneExportStatusSet(kTitle + QStringLiteral("..."));
    const QString answer =
        InputBox(MsgTextFormat(QStringLiteral("Geben Sie bitte die gewünschte Exportdatei an.")), kTitle,
                 IniRead(QString(), QString(), QStringLiteral("ISDNPowerMonitorDaten"),
                         QStringLiteral("cpnumber.dat")),
                 DialogHelp{HelpFile(), 4006});
    if (Trim(answer).isEmpty()) return;
    const QString stored = IniWrite(QString(), QString(), QStringLiteral("ISDNPowerMonitorDaten"), answer);
    // A bare name lies in the data folder: the program folder is read-only.
    const QString path = PhoneExportPath(stored);
    AddressWindow& window = addressWindow();
    ExportBusy busy(window, kTitle + QStringLiteral("..."));

    QByteArray old;
    if (QFileInfo::exists(path)) {
        try {
            old = textfile::readBytes(path);
        } catch (const VbError&) {
            MsgBox(QStringLiteral("Die Nummerndatei »") + path +
                       QStringLiteral("« konnte nicht gelesen werden.\r\nEs wurde keine Nummer übernommen."),
                   vbExclamation, kTitle);
            return;
        }
    }
    QSet<QString> present = CallMonitorNumbersPresent(textfile::splitLines(cp1252::decode(old)));
    const RecordList& list = window.Liste();
    Pacer pace;
    const QStringList added = CallMonitorNewLines(list.items(), DataFileTitle, present, [&](int k) {
        if (!pace.due()) return;
        ExportProgressStep([&window](int p) { window.progress(p); }, k, list.ListCount());
        pace.letThrough();
    });
    if (added.isEmpty()) return;
    try {
        // The whole file through a temporary one: the monitor never reads a
        // half-written line, and a failure leaves the old file whole.
        textfile::writeAll(path, cp1252::decode(CallMonitorAppended(old, added)));
    } catch (const VbError&) {
        MsgBox(QStringLiteral("Die Nummerndatei »") + path +
                   QStringLiteral("« konnte nicht geschrieben werden.\r\nEs wurde keine Nummer übernommen."),
               vbExclamation, kTitle);
        return;
    }
    PhoneExportStatusSet(kTitle + QStringLiteral("... ") + QString::number(added.size()) +
                         QStringLiteral(" Nummern übernommen..."));
}

} // namespace

QSet<QString> CallMonitorNumbersPresent(const QStringList& fileLines) {
    QSet<QString> present;
    present.reserve(fileLines.size());
    for (const QString& line : fileLines) {
        const qsizetype semicolon = line.indexOf(u';');
        if (semicolon >= 0) present.insert(line.left(semicolon));
    }
    return present;
}

QStringList CallMonitorNewLines(const QStringList& records, const QString& fileTitle, QSet<QString>& present,
                                const std::function<void(int)>& afterAddress) {
    QStringList added;
    for (int k = 0; k < records.size(); ++k) {
        if (afterAddress) afterAddress(k);
        const RecordFieldArray f = RecordLineSplit(records[k]);
        for (const PhoneNumberField& nf : kFields) {
            const QString number = PhoneNumberDigits(f[nf.field]);
            if (number.isEmpty() || present.contains(number)) continue;
            present.insert(number);
            added << number + u';' + callerName(f, QString::fromUtf8(nf.typeText), fileTitle) +
                         QStringLiteral(";0");
        }
    }
    return added;
}

QByteArray CallMonitorAppended(const QByteArray& old, const QStringList& newLines) {
    // Nothing new: not even the missing end of the last line is added.
    if (newLines.isEmpty()) return old;
    QByteArray out = old;
    if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r')) out += "\r\n";
    for (const QString& line : newLines)
        out += cp1252::encode(line) + "\r\n";
    return out;
}

std::unique_ptr<PhoneExportFormat> CallMonitorExportMake() {
    return std::make_unique<CallMonitorExport>();
}
