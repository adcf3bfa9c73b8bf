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
#include <QListWidget>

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
    const std::optional<QString> picked = dialogs().saveFile(request);
    if (!picked) return;
    const QString path = *picked;
    const QString mask = ComboMasken->currentText();
    if (path.isEmpty()) {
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
        if (!exists) {
            const QString description =
                InputBox(QStringLiteral("Sie können noch eine Beschreibung der Datei »") + path +
                             QStringLiteral(
                                 "« festlegen. Wählen Sie Abbrechen, wenn Sie keine Beschreibung wünschen."),
                         QStringLiteral("Datei-Beschreibung"), QStringLiteral("Auszug aus ") + DataFileTitle);
            if (!description.isEmpty()) text += QStringLiteral("..") + description + QStringLiteral("\r\n");
        }
        const int count = addressWindow().Liste().ListCount();
        for (int i = 0; i < count && i < Liste->count(); ++i) {
            const QListWidgetItem* item = Liste->item(i);
            if (!item->isSelected()) continue;
            text += (throughMask ? MaskApply(mask, item->text()) : item->text()) + QStringLiteral("\r\n");
        }
        TextFileWrite(path, text);
    } catch (const VbError&) {
        MsgBox(QStringLiteral("Die Datei »") + path +
                   QStringLiteral("« konnte nicht geschrieben werden. Sie ist unverändert geblieben."),
               vbOKOnly + vbExclamation, title);
    }
    QDir::setCurrent(ProgramFolder());
}
