#pragma once
// What the dial dialog decides without its window: the numbers offered and
// the one preselected, the dial path a path text names, the number as it is
// dialled, the modem's commands, the serial device, the dial-log text, the
// Windows dialler's keys and the outside dialler's command.
#include <QString>
#include <QStringList>

#include <functional>

extern const QString kDialFilterDefault; // "0123456789,ABCDEFabcdef#*$^"
// The command box's seven entries (two empty separators among them).
QStringList DialCommandEntries();
// COM1..COM4, the TipKom entry when its command is set, the outside
// dialler's entry, then the serial devices found on this machine.
QStringList DialPathEntries(const QString& tipKomCommand, const QString& outsideCommand,
                            const QStringList& devices = {});
// "Externe Telfonwählhilfe (<Name>)" for the stored command line.
QString DialOutsideEntry(const QString& outsideCommand);

struct DialChoice {
    QStringList entries; // "<number> ; <caption>" ..., last the preselected text
    QString preselected;
};
// boxText(n) and caption(n) of the field boxes; the selected remarks text;
// the field that last had the focus; the call-by-call prefix of a number.
DialChoice DialNumbersGather(const std::function<QString(int)>& boxText,
                             const std::function<QString(int)>& caption, const QString& remarksSelection,
                             int activeField, const std::function<QString(const QString&)>& callByCall);

enum class DialPath { Modem, WindowsDialler, TipKom, Outside };
DialPath DialPathSelect(const QString& pathTrimmed);
// The modem's dial prefix: the command box's text before its first ";", trimmed.
QString DialPrefix(const QString& commandText);
// The number box's text upper-cased, cut before its first ";", filtered.
QString DialNumberFiltered(const QString& numberBox, const QString& filter);
// Prefix, number, ";" and CR; the hang-up "ATH0" CR.
QByteArray DialModemCommand(const QString& prefix, const QString& number);
QByteArray DialModemHangUp();
// The serial device a modem path names: "COMn" is /dev/ttyS<n-1> (the
// whole number after "COM"), a path beginning with "/dev/" is itself; ""
// for anything else.
QString DialSerialDevice(const QString& path);
// "Nr: <number box> / Adapter: <path box>".
QString DialLogText(const QString& numberBox, const QString& pathBox);
// The keys for the Windows dialler: a command text that is a modem command
// ("AT...") adds nothing; any other adds its characters that pass the filter.
QString DialWindowsKeys(const QString& commandText, const QString& number, const QString& filter);
// The outside dialler's program and arguments: the stored command split
// first, then in each argument the environment variables, "{Nummer}" and the
// address placeholders of the record line expanded.
QStringList DialOutsideCommand(const QString& storedCommand, const QString& number,
                               const QString& recordLine);
// A stored wait in milliseconds: its leading number, 0 without one.
double DialWaitMs(const QString& stored);
