#include "exchange/MergeExport.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"
#include "records/AddressListExport.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kMergeTitle = QStringLiteral("Seriendruck-Datei erstellen");
constexpr int kMergeHelpTopic = 4001;

} // namespace

QString TabSeparatedClipboardText(const QStringList& captions, const QStringList& lines,
                                  const std::vector<bool>& marks) {
    const auto marked = [&marks](qsizetype i) { return size_t(i) < marks.size() && marks[size_t(i)]; };
    int count = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        count += marked(i) ? 1 : 0;
    QString text;
    if (count > 1) {
        for (const QString& caption : captions)
            text += caption + u'\t';
        text += kCrLf;
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (marked(i)) text += lines.at(i) + kCrLf;
    return text;
}

void mnuExportZA_Click() {
    const AddressWindow& window = addressWindow();
    const RecordList& list = window.Liste();
    QStringList captions;
    for (int j = 0; j < FieldCount; ++j)
        captions << window.Bezeichnung1(j).text();
    std::vector<bool> marks(size_t(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i)
        marks[size_t(i)] = list.Selected(i);
    const QString text = TabSeparatedClipboardText(captions, list.items(), marks);
    const QString title = QStringLiteral("Adresse(n) tab-getrennt in Zwischenablage...");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    // The clipboard reports no failure of its own: what it holds afterwards tells.
    if (clipboard->text() != text) {
        MsgBox(QStringLiteral("Die Adressen konnten nicht in die Zwischenablage kopiert werden."),
               vbExclamation, title);
        return;
    }
    MsgBox(QString::number(list.SelCount()) +
               QStringLiteral(" Adressen wurde in die Zwischenablage kopiert."),
           vbInformation, title);
}

void mnuExpSeriendruck_Click() {
    const QString key = QStringLiteral("SeriendruckExp");
    const QString stored =
        IniRead(QString(), QString(), key, DataFolder() + QStringLiteral("/Seriendruck.txt"));
    FileDialogRequest request;
    request.title = kMergeTitle;
    request.filter = QStringLiteral("Seriendruck-Datei / Texte|*.txt|");
    request.initialDir = PathPart(stored, -1);
    request.fileName = PathPart(stored, 3);
    // The command asks before it replaces the file: the dialog does not ask too.
    request.askReplace = false;
    const std::optional<QString> chosen = dialogs().saveFile(request);
    if (!chosen || chosen->isEmpty()) return;
    const QString file = *chosen;
    const DialogHelp help{HelpFile(), kMergeHelpTopic};
    if (FileExists(file) &&
        MsgBox(QStringLiteral("Soll die Datei »") + file + QStringLiteral("« überschrieben werden?"),
               vbOKCancel + vbQuestion, kMergeTitle, help) != vbOK)
        return;
    bool onlySelected = false;
    const int selected = addressWindow().Liste().SelCount();
    if (selected >= 2)
        onlySelected =
            MsgBox(MsgTextFormat(QStringLiteral("Es sind ") +
                                 Format(double(selected), QStringLiteral("#,##0")) +
                                 QStringLiteral(" Adressen selektiert.~~Sollen nur die selektierten Adressen "
                                                "exportiert werden?")),
                   vbYesNo + vbQuestion, kMergeTitle, help) == vbYes;
    const bool written = AddressListExport(file, QString(), onlySelected);
    IniWrite(QString(), QString(), key, file);
    if (!written) {
        MsgBox(QStringLiteral("Die Datei »") + file + QStringLiteral("« konnte nicht geschrieben werden."),
               vbExclamation, kMergeTitle);
        return;
    }
    MsgBox(QStringLiteral("Die Datei »") + file + QStringLiteral("« wurde erstellt."), vbInformation,
           kMergeTitle);
}
