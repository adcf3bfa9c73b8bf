// The list printing window's two file commands: the chosen addresses through
// the list mask into a text file, or their record lines as an extract in the
// address-file format.
#include "common/FilePaths.h"
#include "common/TextFiles.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "platform/Dialogs.h"
#include "platform/VbError.h"
#include "printing/Listendruck.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "templates/MaskApply.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <optional>

namespace {

bool isOpenAddressFile(const QString& path) {
    if (DataFilePath.isEmpty()) return false;
    const QFileInfo target(path), open(DataFilePath);
    if (target.exists() && open.exists()) return target.canonicalFilePath() == open.canonicalFilePath();
    return QDir::cleanPath(target.absoluteFilePath()) == QDir::cleanPath(open.absoluteFilePath());
}

} // namespace

void Listendruck::mnuListeSpeichern_Click() {
    chosenToFile(QStringLiteral("In Datei drucken..."), QStringLiteral("Adress-Daten|*.txt|Alles|*.*|"),
                 true);
}

void Listendruck::mnuAdressenSpeichern_Click() {
    chosenToFile(QStringLiteral("Adressen-Daten in Datei speichern"),
                 QStringLiteral("Adress-Daten|*.dat|Alles|*.*|"), false);
}

void Listendruck::chosenToFile(const QString& title, const QString& filter, bool throughMask) {
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.initialDir = DataFolder();
    // The command appends to a file that exists: there is nothing to replace.
    request.askReplace = false;
    const std::optional<QString> picked = dialogs().saveFile(request);
    if (!picked) return;
    const QString path = *picked;
    const QString mask = ComboMasken->currentText();
    if (path.isEmpty()) {
        QDir::setCurrent(ProgramFolder());
        return;
    }
    if (isOpenAddressFile(path)) {
        // Its next save writes the records the program holds, without the lines appended here.
        MsgBox(QStringLiteral("Die Datei »") + path +
                   QStringLiteral("« ist die geöffnete Adressdatei. Bitte wählen Sie eine andere Datei."),
               vbOKOnly + vbExclamation, title);
        QDir::setCurrent(ProgramFolder());
        return;
    }
    WaitCursor wait;
    QString text;
    const bool exists = FileExists(path);
    try {
        // The file is written whole, its old content first: a failed write
        // leaves the file as it was, never cut short.
        if (exists) text = TextFileRead(path);
        // The first new line must not run on in an old last line without its line end.
        if (!text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r')) text += QStringLiteral("\r\n");
        if (!exists) {
            const QString description =
                InputBox(QStringLiteral("Sie können noch eine Beschreibung der Datei »") + path +
                             QStringLiteral(
                                 "« festlegen. Wählen Sie Abbrechen, wenn Sie keine Beschreibung wünschen."),
                         QStringLiteral("Datei-Beschreibung"), QStringLiteral("Auszug aus ") + DataFileTitle);
            if (!description.isEmpty()) text += QStringLiteral("..") + description + QStringLiteral("\r\n");
        }
        const int count = addressWindow().Liste().ListCount();
        // The mask is taken once for the run, at the first marked address.
        std::optional<MaskFill> fill;
        for (int i = 0; i < count && i < Liste->count(); ++i) {
            const QListWidgetItem* item = Liste->item(i);
            if (!item->isSelected()) continue;
            if (throughMask && !fill) fill.emplace(mask);
            // A mask's block comes without the line end of its last line:
            // that one and an empty line separate it from the next block.
            text += throughMask ? (*fill)(item->text()) + QStringLiteral("\r\n\r\n")
                                : item->text() + QStringLiteral("\r\n");
        }
        TextFileWrite(path, text);
    } catch (const VbError&) {
        MsgBox(QStringLiteral("Die Datei »") + path +
                   QStringLiteral("« konnte nicht geschrieben werden. Sie ist unverändert geblieben."),
               vbOKOnly + vbExclamation, title);
    }
    QDir::setCurrent(ProgramFolder());
}
