#include "exchange/VcardWriter.h"

#include "common/TextFiles.h"
#include "env/Folders.h"
#include "env/SoundPlay.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"

#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("vCard exportieren");

// ";CHARSET=..." for a value that leaves ASCII: ISO-8859-1 unless it holds
// one of the characters only Windows-1252 has (codes 128 to 159).
QString charsetOf(const QString& value) {
    bool beyondAscii = false;
    for (const char b : cp1252::encode(value)) {
        const auto code = static_cast<unsigned char>(b);
        if (code >= 0x80 && code <= 0x9F) return QStringLiteral(";CHARSET=WINDOWS-1252");
        if (code >= 0x80) beyondAscii = true;
    }
    return beyondAscii ? QStringLiteral(";CHARSET=ISO-8859-1") : QString();
}

// A text as a value: "\\", ";" and "," escaped with a backslash, so that
// they neither cut a component nor a list for any reader.
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',') out += u'\\';
        out += c;
    }
    return out;
}

// The head and the value quoted-printable in Windows-1252: every byte beyond
// ASCII, control characters (a line break as =0D=0A) and "=" as =XX; no line
// longer than 76 characters, a soft break "=" ending each line that goes on.
QString quotedPrintable(const QString& head, const QString& value) {
    const QByteArray bytes = cp1252::encode(value);
    QString out = head;
    qsizetype length = head.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto code = static_cast<unsigned char>(bytes[i]);
        const bool last = i + 1 == bytes.size();
        bool literal = (code > 32 && code < 127 && code != '=') || (code == ' ' && !last);
        if (length + (literal ? 1 : 3) > 75) {
            out += QStringLiteral("=\r\n");
            length = 0;
        }
        // A blank that begins a line reads as folding to some readers, and a
        // line that reads "END:VCARD" or "BEGIN:VCARD" as the card's end.
        if (length == 0 && (code == ' ' || code == 'B' || code == 'b' || code == 'E' || code == 'e'))
            literal = false;
        if (literal)
            out += QChar(code);
        else
            out += u'=' + QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
        length += literal ? 1 : 3;
    }
    return out;
}

// A property of text components, each escaped, joined by ";". A value with
// a line break is written quoted-printable, as vCard 2.1 readers expect.
QString property(const QString& name, const QStringList& components) {
    QStringList parts;
    for (const QString& component : components)
        parts << escaped(component);
    const QString value = parts.join(u';');
    const QString head = name + charsetOf(value);
    if (value.contains(u'\r') || value.contains(u'\n'))
        return quotedPrintable(head + QStringLiteral(";ENCODING=QUOTED-PRINTABLE:"), value);
    return head + u':' + value;
}

QString property(const QString& name, const QString& value) {
    return property(name, QStringList{value});
}

RecordFieldArray fieldBoxes() {
    AddressWindow& w = addressWindow();
    RecordFieldArray fields;
    for (int i = 0; i < FieldCount; ++i)
        fields[i] = w.Feld(i).Text();
    return fields;
}

} // namespace

QStringList VcardLines(const RecordFieldArray& f, const QDateTime& revision) {
    QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:2.1")};
    lines << property(QStringLiteral("N"),
                      {f[FieldLastName], f[FieldFirstName], QString(), f[FieldSalutation], QString()})
          << property(QStringLiteral("FN"), Trim(f[FieldFirstName] + u' ' + f[FieldLastName]))
          << property(QStringLiteral("ORG"), f[FieldSupplement])
          << property(QStringLiteral("TEL;HOME;VOICE"), f[FieldPhone])
          << property(QStringLiteral("TEL;WORK;VOICE"), f[FieldDataPhone])
          << property(QStringLiteral("TEL;CELL;VOICE"), f[FieldMobile])
          << property(QStringLiteral("TEL;HOME;FAX"), f[FieldFax])
          << property(QStringLiteral("TEL;WORK;FAX"), f[FieldFax])
          << property(QStringLiteral("ADR;HOME"), {QString(), QString(), f[FieldStreet], f[FieldTown],
                                                   QString(), f[FieldPostcode], f[FieldCountry], QString()})
          << QStringLiteral("URL:") << property(QStringLiteral("URL"), f[FieldWeb]);
    if (IsDate(f[FieldBirthday]))
        lines << QStringLiteral("BDAY:") +
                     CDate(f[FieldBirthday]).date().toString(QStringLiteral("yyyyMMdd"));
    lines << property(QStringLiteral("EMAIL;PREF;INTERNET"), f[FieldEmail]);
    const QDateTime utc = revision.toUTC();
    lines << QStringLiteral("REV:") + utc.date().toString(QStringLiteral("yyyyMMdd")) + u'T' +
                 utc.time().toString(QStringLiteral("HHmmss")) + u'Z';
    lines << QStringLiteral("END:VCARD");
    return lines;
}

QByteArray VcardBytes(const QStringList& lines) {
    return cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString VcardFileName(const RecordFieldArray& f) {
    return Trim(f[FieldFirstName] + u' ' + f[FieldLastName]) + QStringLiteral(".vcf");
}

bool vCard_Exportieren(const QString& file) {
    // The whole card or nothing: a failed write keeps the old file.
    const QString text = cp1252::decode(VcardBytes(VcardLines(fieldBoxes(), now())));
    try {
        TextFileWrite(file, text);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

void mnuExpVcard_Click() {
    FileDialogRequest request;
    request.title = kTitle;
    request.filter = QStringLiteral("vCard|*.vcf|Alle|*.*|");
    request.initialDir = TempFolder();
    request.fileName = VcardFileName(fieldBoxes());
    // The command asks before it replaces the file: the dialog does not ask too.
    request.askReplace = false;
    const std::optional<QString> chosen = dialogs().saveFile(request);
    CurDirSet();
    if (!chosen || chosen->isEmpty()) return;
    const QString path = *chosen;
    if (QFileInfo::exists(path)) {
        SoundPlay(QStringLiteral("#SystemQuestion"));
        const int answer =
            MsgBox(QStringLiteral("Soll die Datei »") + path + QStringLiteral("« überschrieben werden?"),
                   vbOKCancel + vbQuestion, kTitle);
        if (answer != vbOK) return;
    }
    if (!vCard_Exportieren(path)) {
        MsgBox(QStringLiteral("Die vCard »") + path + QStringLiteral("« konnte nicht geschrieben werden."),
               vbExclamation, kTitle);
        return;
    }
    shell::openDocument(path);
}
