#include "telephony/dialling/DialRules.h"

#include "common/CharacterSets.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/NameCase.h"
#include "platform/Codec.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "templates/AddressPlaceholders.h"
#include "templates/EnvironmentVariables.h"

const QString kDialFilterDefault = QStringLiteral("0123456789,ABCDEFabcdef#*$^");

QStringList DialCommandEntries() {
    return {QStringLiteral("AT DT ; Tonwahl"),
            QStringLiteral("AT DP ; Pulswahl"),
            QString(),
            QStringLiteral("AT X3 DT0, ; Tonwahl mit einer 0 fürs Amt"),
            QStringLiteral("AT X3 DP0, ; Pulswahl mit einer 0 fürs Amt"),
            QString(),
            QStringLiteral("AT&F1 AT DT ; Tonwahl US-Robotics 56K Prof Message")};
}

QString DialOutsideEntry(const QString& outsideCommand) {
    QString name;
    // The program is the first word, or the quoted text at the start; a
    // stored Windows path keeps its backslashes here.
    QString program = Trim(outsideCommand);
    if (program.startsWith(u'"')) {
        program = program.mid(1, program.indexOf(u'"', 1) < 0 ? -1 : program.indexOf(u'"', 1) - 1);
    } else if (program.contains(u' ')) {
        program.truncate(program.indexOf(u' '));
    }
    if (!program.isEmpty()) name = ProperCase(PathPart(program, 1));
    return QStringLiteral("Externe Telfonwählhilfe (") + name + u')';
}

QStringList DialPathEntries(const QString& tipKomCommand, const QString& outsideCommand,
                            const QStringList& devices) {
    QStringList entries;
    for (int i = 1; i <= 4; ++i)
        entries << QStringLiteral("COM") + QString::number(i);
    if (!tipKomCommand.isEmpty()) entries << QStringLiteral("TipKom 195 (Tiptel 195)");
    entries << DialOutsideEntry(outsideCommand);
    for (const QString& d : devices)
        if (!entries.contains(d)) entries << d;
    return entries;
}

DialChoice DialNumbersGather(const std::function<QString(int)>& boxText,
                             const std::function<QString(int)>& caption, const QString& remarksSelection,
                             int activeField, const std::function<QString(const QString&)>& callByCall) {
    DialChoice choice;
    const int fields[] = {FieldPhone, FieldPhone2,    FieldMobile, FieldMobile2,
                          FieldFax,   FieldDataPhone, FieldRemarks};
    for (int n : fields) {
        const QString text = n == FieldRemarks ? remarksSelection : boxText(n);
        if (text.size() >= 3) choice.entries << Trim(text) + QStringLiteral(" ; ") + caption(n);
    }
    QString chosen = boxText(FieldPhone);
    const bool otherPhone =
        activeField == FieldPhone2 || activeField == FieldMobile || activeField == FieldMobile2;
    if (activeField >= 0 && activeField < FieldCount &&
        ((otherPhone && !Trim(boxText(activeField)).isEmpty()) || Trim(chosen).isEmpty()))
        chosen = boxText(activeField);
    const QString prefix = callByCall ? callByCall(chosen) : QString();
    choice.preselected = prefix.isEmpty() ? Trim(chosen) : Trim(prefix + QStringLiteral("  ") + chosen);
    choice.entries << choice.preselected;
    return choice;
}

DialPath DialPathSelect(const QString& path) {
    if (path == QStringLiteral("Windows-Wählhilfe")) return DialPath::WindowsDialler;
    if (path.startsWith(QStringLiteral("TipKom 195"))) return DialPath::TipKom;
    if (path.startsWith(QStringLiteral("Externe Wählhilfe")) ||
        path.startsWith(QStringLiteral("Externe Telfonwählhilfe")))
        return DialPath::Outside;
    return DialPath::Modem;
}

QString DialPrefix(const QString& commandText) {
    const qsizetype semicolon = commandText.indexOf(u';');
    return Trim(semicolon >= 0 ? commandText.left(semicolon) : commandText);
}

QString DialNumberFiltered(const QString& numberBox, const QString& filter) {
    QString n = UCase(numberBox);
    const qsizetype semicolon = n.indexOf(u';');
    if (semicolon >= 0) n.truncate(semicolon);
    return CharsKeep(n, filter);
}

QByteArray DialModemCommand(const QString& prefix, const QString& number) {
    return cp1252::encode(prefix + number + u';') + '\r';
}

QByteArray DialModemHangUp() {
    return QByteArrayLiteral("ATH0\r");
}

QString DialSerialDevice(const QString& path) {
    if (path.startsWith(QStringLiteral("/dev/"))) return path;
    if (!path.startsWith(QStringLiteral("com"), Qt::CaseInsensitive)) return {};
    bool ok = false;
    const int port = path.mid(3).trimmed().toInt(&ok);
    if (!ok || port < 1) return {};
    return QStringLiteral("/dev/ttyS") + QString::number(port - 1);
}

QString DialLogText(const QString& numberBox, const QString& pathBox) {
    return QStringLiteral("Nr: ") + numberBox + QStringLiteral(" / Adapter: ") + pathBox;
}

QString DialWindowsKeys(const QString& commandText, const QString& number, const QString& filter) {
    // "AT DT ; Tonwahl" is meant for a modem: its letters would reach the
    // dialler as digits of the number.
    if (UCase(Trim(commandText)).startsWith(QStringLiteral("AT"))) return CharsKeep(number, filter);
    return CharsKeep(commandText + number, filter);
}

QStringList DialOutsideCommand(const QString& storedCommand, const QString& number,
                               const QString& recordLine) {
    QStringList args = shell::splitCommand(storedCommand);
    for (QString& a : args) {
        a = EnvironmentVariablesExpand(a);
        a = ReplaceAll(a, QStringLiteral("{Nummer}"), number);
        a = AddressPlaceholdersExpand(a, recordLine);
    }
    return args;
}

double DialWaitMs(const QString& stored) {
    if (Trim(stored).startsWith(u'&')) return 0;
    return Val(stored);
}
