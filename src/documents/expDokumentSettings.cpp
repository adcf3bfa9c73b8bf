// What the document dialog loads before each document: the settings and
// counter sections, the templates, the target folders, the name, the
// preselected template and the counters' menu entries.
#include "documents/DocumentFiles.h"
#include "documents/DocumentNames.h"
#include "documents/TemplateFileList.h"
#include "documents/TransferLines.h"
#include "documents/expDokument.h"
#include "services/DocumentPresets.h"

#include "common/FileLists.h"
#include "common/FilePaths.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/TextFiles.h"
#include "common/TextHelpers.h"
#include "env/Folders.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Clock.h"
#include "platform/Coolbar.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "templates/OfficeParagraphCode.h"
#include "templates/TemplatesIni.h"
#include "templates/Variables.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

namespace {

const QString kDefaultPattern = QStringLiteral("{jjjj}_{Nr:00000}_{Name} (#{Index5}) {VorlagenName3}");

QString ini() {
    return TemplatesIniPath;
}

QString templateFolderChoose() {
    const QString mask = QStringLiteral("_*.*");
    for (const QString& base : {DataFolder(), ProgramFolder()}) {
        const QString folder = base + QStringLiteral("/WordPost");
        if (FolderFilesCount(folder, mask, 0) > 0) return folder + QStringLiteral("/") + mask;
    }
    return {};
}

// The four-part pattern of older versions becomes one DocName, once.
void docNameMigrate(const QString& section) {
    if (!IniRead(ini(), section, QStringLiteral("DocName"), QString()).isEmpty()) return;
    std::array<QString, 4> parts;
    for (int n = 0; n < 4; ++n)
        parts[size_t(n)] =
            IniRead(ini(), section, QStringLiteral("DocName") + QString::number(n + 1), QString());
    parts[1] = QStringLiteral("{Nr:") + parts[1] + u'}';
    if (parts[0].trimmed().isEmpty() && parts[2].trimmed().isEmpty() && parts[3].trimmed().isEmpty()) return;
    IniWrite(ini(), section, QStringLiteral("DocName"), parts[0] + parts[1] + parts[2] + parts[3]);
    for (int n = 1; n <= 4; ++n)
        IniWrite(ini(), section, QStringLiteral("DocName") + QString::number(n),
                 QStringLiteral("*** obsolet ***"));
    QString text = TextFileRead(ini());
    for (int n = 1; n <= 4; ++n)
        text = ReplaceAll(
            text, QStringLiteral("DocName") + QString::number(n) + QStringLiteral("=*** obsolet ***\r\n"),
            QString());
    TextFileWrite(ini(), text);
    inifile::cacheDrop();
}

} // namespace

void expDokument::Vorgaben_Setzen() {
    StepRunner run(QStringLiteral("Vorgaben_Setzen"), StepRunner::Mode::Quiet);
    QToolButton* info = coolbar->Button(QStringLiteral("bezInfo"));
    run.step(1, [&] {
        DateiQ->setEnabled(false);
        if (info) info->setText(QString());
        setWindowTitle(QStringLiteral("Dokument erstellen"));
    });
    run.step(2, [&] {
        const QString user = UserNameGet();
        SettingsSection = QStringLiteral("def");
        if (!IniRead(ini(), user, QStringLiteral("DocNummer"), QString()).isEmpty()) {
            SettingsSection = user;
            setWindowTitle(QStringLiteral("Dokument erstellen für ") + user);
        }
    });
    run.step(3, [&] {
        CounterSection =
            CounterSectionChoose(SettingsSection, IniRead(ini(), SettingsSection, QStringLiteral("DocNummer"),
                                                          QStringLiteral("1")));
    });
    QString templates;
    run.step(4, [&] {
        statusShow(QStringLiteral("Dokument erstellen...Quellen/Vorlagen..."));
        templates = IniRead(ini(), SettingsSection, QStringLiteral("WordVorlagen"), QString());
        if (templates.isEmpty()) {
            templates = templateFolderChoose();
            IniWrite(ini(), SettingsSection, QStringLiteral("WordVorlagen"), templates);
        }
    });
    run.step(5, [&] {
        DateiQ->setPattern(PathPart(templates, 3));
        const QString folder = PathPart(templates, -1);
        DateiQ->setPath(folder.isEmpty() ? QString() : LocalPath(folder) + u'/');
    });
    run.step(6, [&] {
        statusShow(QStringLiteral("Dokument erstellen...Ziele..."));
        if (DateiQ->ListCount() > 0) DateiQ->setListIndex(0);
    });
    run.step(7, [&] {
        ComboBoxControl targets(*OrdnerZ);
        targets.Clear();
        const QString docFolder =
            VariablesExpand(IniReadInit(ini(), SettingsSection, QStringLiteral("DocOrdner"), DateiQ->Path()));
        targets.AddItem(docFolder);
        for (int n = 0; n <= 99; ++n) {
            const QString mask =
                IniRead(ini(), SettingsSection,
                        QStringLiteral("Suche_") + QString::number(n).rightJustified(2, u'0'), QString())
                    .trimmed();
            if (mask.isEmpty()) continue;
            targets.AddItem(CharsTrimRight(PathPart(VariablesExpand(mask), 0), QStringLiteral("\\/")));
        }
        ListSortedDuplicatesRemove(targets);
        targets.setListIndex(0);
        ListSelectLike(targets, docFolder);
    });
    run.step(8, [&] {
        statusShow(QStringLiteral("Dokument erstellen...Dateiname..."));
        docNameMigrate(SettingsSection);
    });
    QString pattern;
    run.step(9, [&] {
        pattern = IniReadInit(ini(), SettingsSection, QStringLiteral("DocName"), kDefaultPattern);
    });
    QString counter;
    run.step(10, [&] {
        counter = IniRead(ini(), CounterSection, QStringLiteral("DocNummer"), QStringLiteral("0"));
        if (info) info->setText(QStringLiteral("Dokument Nr. ") + counter);
    });
    run.step(11, [&] {
        txtDatei->setText(DocNameResolve(pattern, Val(counter), today().year(), DocumentRecordLine()));
        txtDatei->setSelStart(0);
    });
    run.step(12, [&] {
        statusShow(QStringLiteral("Dokument erstellen...zuletzt gewählte Vorlage suchen"));
        const QString last = IniRead(ini(), SettingsSection, QStringLiteral("VorlagenLast"), QString());
        for (int i = 0; i < DateiQ->ListCount(); ++i)
            if (DateiQ->List(i) == last) DateiQ->setListIndex(i);
    });
    run.step(13, [&] {
        if (DocTemplateHint.isEmpty()) return;
        const QString like = u'*' + DocTemplateHint.toLower() + u'*';
        for (int i = 0; i < DateiQ->ListCount(); ++i) {
            if (Like(DateiQ->List(i).toLower(), like)) {
                DateiQ->setListIndex(i);
                break;
            }
        }
    });
    run.step(14, [&] {
        mnuSetupAdrSymb->setChecked(
            IniRead(ini(), SettingsSection, QStringLiteral("Minimieren"), QStringLiteral("1")) != u"0");
    });
    run.step(15, [&] {
        mnuCounter[0]->setText(
            QStringLiteral("Dokument-&Nr / ") +
            Format(Val(IniRead(ini(), QStringLiteral("def"), QStringLiteral("DocNummer"), QString())),
                   QStringLiteral("000000")));
    });
    run.step(16, [&] {
        for (int n = 1; n <= 9; ++n) {
            const QString section =
                QStringLiteral("Bedingter Zähler ") + QString::number(n).rightJustified(2, u'0');
            const QString condition = IniRead(ini(), section, QStringLiteral("Bedingung"), QString());
            const QString value = IniRead(ini(), section, QStringLiteral("Zähler"), QStringLiteral("0"));
            mnuCounter[size_t(n)]->setText(QStringLiteral("Bedingter Zähler &") + QString::number(n) +
                                           QStringLiteral("  ") + condition + QStringLiteral(" / ") +
                                           Format(Val(value), QStringLiteral("000000")));
            mnuCounter[size_t(n)]->setVisible(!condition.isEmpty());
        }
    });
    run.step(17, [&] { DateiQ->setEnabled(true); });
}

void expDokument::AdressParaSet(const QString& key, const QString& value) {
    const QString setting = IniRead(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), QString());
    if (setting.isEmpty()) return;
    IniWrite(setting, QStringLiteral("ZuletztBez"), key, TransferValueForm(value, OfficeParagraphCodeGet()));
}
