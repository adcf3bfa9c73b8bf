// Masks: the first line is a record line (its fields TAB-separated), the rest
// the bytes of a mask file. Its lines are read as the masks read them (CR LF
// or a lone CR ends a line, a lone LF stays in it), the mask is filled for
// the record, and the mask editor's load and save give its text back.
#include "FuzzSupport.h"

#include "env/Folders.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "templates/MaskApply.h"
#include "templates/MaskEditorRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using fuzz::invariant;

namespace {

QTemporaryDir& home() {
    static QTemporaryDir dir;
    return dir;
}

// What the lines of the mask make: each line end one CR LF, the last line
// closed by one too.
QString expectedLines(const QString& text) {
    QString lines;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\r') {
            lines += text.at(i);
            continue;
        }
        lines += QStringLiteral("\r\n");
        if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    }
    if (!lines.isEmpty() && !lines.endsWith(QStringLiteral("\r\n"))) lines += QStringLiteral("\r\n");
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("HOME", home().path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home().path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home().path() + QStringLiteral("/data")).toUtf8());
    qputenv("USER", "Fuzz");
    // The program's section of its INI files bears the program's name.
    QCoreApplication::setApplicationName(QStringLiteral("Verzalen"));
    FoldersEnsure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Masks of megabytes are filled in time that grows with them: inputs as
    // long as a 5 MB mask are taken.
    if (size > 6 * 1024 * 1024) return 0;
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype lf = input.indexOf('\n');
    const QString record = cp1252::decode(lf < 0 ? input : input.left(lf));
    const QByteArray maskBytes = lf < 0 ? QByteArray() : input.mid(lf + 1);
    const QString path = DataFolder() + QStringLiteral("/Fuzz.msk");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(maskBytes);
    }
    const QString text = cp1252::decode(maskBytes);
    invariant(MaskTextRead(path) == expectedLines(text),
              "the mask's lines are its text, each closed by CR LF");
    (void)MaskApply(QStringLiteral("Fuzz"), record);

    // The editor shows the text without the breaks at its end and saves what
    // it shows, whole (the hourglass of the editor's file calls needs a window
    // system, so the files are read and written here below it).
    const QString shown = MaskEditorTextOf(textfile::readAll(path));
    invariant(text.startsWith(shown), "loading only drops breaks at the end");
    textfile::writeAll(path, shown);
    invariant(QFile(path).size() == shown.size(), "one byte a character, nothing added");
    invariant(MaskEditorTextOf(textfile::readAll(path)) == shown, "a saved mask loads as it was saved");
    return 0;
}
