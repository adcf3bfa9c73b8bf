#include "templates/TransferFiles.h"

#include "common/FilePaths.h"
#include "common/TextFiles.h"
#include "env/DebugLog.h"
#include "env/FileWriteFailure.h"
#include "env/ini/Ini.h"
#include "env/ini/IniPaths.h"
#include "env/ini/IniWriteKeys.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/ActiveField.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/ProgramEndCommands.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "templates/MaskApply.h"
#include "templates/OfficeParagraphCode.h"
#include "templates/TransferValues.h"

#include <QFile>
#include <QLabel>

#include <fcntl.h>
#include <unistd.h>

namespace {

TransferSnapshot formSnapshot() {
    AddressWindow& m = addressWindow();
    TransferSnapshot form;
    for (int n = 0; n < FieldCount; ++n) {
        form.fields[size_t(n)] = m.Feld(n).Text();
        form.captions[size_t(n)] = m.Bezeichnung1(n).text();
    }
    form.remarksSelection = m.Feld(FieldRemarks).SelText();
    form.marked = ActiveFieldSelText();
    form.lineBreakCode = OfficeParagraphCodeGet();
    form.phoneFormatOn =
        Val(IniReadInit(QString(), QString(), QStringLiteral("Adr_TeleFormat3&2"), QStringLiteral("1"))) != 0;
    return form;
}

// Both files may hold a customer's address: a new one is for its owner only.
// True when this call made it (and so must take it away when the write fails).
bool createPrivate(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// `existed`: the file was there before; only then does it still hold the
// address handed on last.
void tellNotWritten(const QString& path, bool existed) {
    QString text = QStringLiteral("Die Übertragungsdatei »") + path +
                   QStringLiteral("« konnte nicht geschrieben werden.");
    if (existed) text += QStringLiteral("~Sie enthält weiter die Adresse, die zuletzt übertragen wurde.");
    // A document made now would be filled from it: the command says so at
    // once. The program end writes the files on its way out and goes on.
    FileWriteFailed(path, text, QStringLiteral("Übertragungsdatei"),
                    ProgramEndRunning() ? FailureBox::Later : FailureBox::AtOnce);
}

// Writes through `write`; a file made for it goes again when it fails.
template <class Write> void writeWhole(const QString& path, Write write) {
    const bool made = createPrivate(path);
    const bool existed = !made && QFile::exists(path);
    if (write()) return;
    if (made) QFile::remove(path);
    tellNotWritten(path, existed);
}

void textFileWrite(const QString& setting, const QStringList& lines) {
    const QString path = LocalPath(setting);
    writeWhole(path, [&] {
        try {
            TextFileWrite(path, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            return true;
        } catch (const VbError&) {
            return false;
        }
    });
}

void iniFileWrite(const QString& setting, const TransferEntries& entries) {
    const IniTarget target = IniResolve(setting);
    if (target.kind != IniTarget::File || target.path.isEmpty()) return;
    writeWhole(target.path, [&] {
        return IniWriteKeys(target.path, QStringLiteral("ZuletztBez"), entries, TransferIniTildesRewrite);
    });
}

} // namespace

void TransferFilesWrite() {
    TransferSnapshot form = formSnapshot();
    const QString textFile = IniRead(QString(), QString(), QStringLiteral("Adr_Speichern_In"), QString());
    if (!textFile.isEmpty()) textFileWrite(textFile, TransferTextLines(form));
    const QString iniFile = IniRead(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), QString());
    if (iniFile.isEmpty()) return;
    const RecordList& list = addressWindow().Liste();
    if (list.ListIndex() >= 0)
        form.address = MaskApply(QStringLiteral("Anschrift.msk"), list.List(list.ListIndex()));
    iniFileWrite(iniFile, TransferIniEntries(form));
}
