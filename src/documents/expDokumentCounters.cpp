#include "documents/expDokument.h"

#include "documents/DocumentCounters.h"

#include "common/MessageText.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "templates/TemplatesIni.h"

#include <QAction>

void expDokument::mnuCounter_Click(int index) {
    if (index < 0 || index >= int(mnuCounter.size())) return;
    const QString name = CounterNameOf(mnuCounter[size_t(index)]->text());
    const QString section = CounterSectionOf(index);
    const QString key = CounterKeyOf(index);
    const QString current = IniRead(TemplatesIniPath, section, key, QString());
    const std::optional<qint64> shown = CounterAnswerValue(current);
    const QString answer = InputBox(MsgTextFormat(QStringLiteral("Bitte einen neuen Wert für den Zähler~") +
                                                  name + QStringLiteral("~festlegen.")),
                                    QStringLiteral("Zähler bearbeiten"), QString::number(shown.value_or(0)));
    const std::optional<qint64> value = CounterAnswerValue(answer);
    if (!value) return;
    IniWrite(TemplatesIniPath, section, key, QString::number(*value));
    Vorgaben_Setzen();
}

void expDokument::mnuSetupDocNr_Click() {
    const QString current =
        IniRead(TemplatesIniPath, CounterSection, QStringLiteral("DocNummer"), QStringLiteral("1"));
    const QString answer = InputBox(QStringLiteral("Geben Sie bitte die Dokumenten-Nummer an."),
                                    QStringLiteral("Lfd. Dokumenten-Nummern ändern"), current);
    const std::optional<QString> value = DocNumberAnswerValue(answer);
    if (!value) return;
    IniWrite(TemplatesIniPath, CounterSection, QStringLiteral("DocNummer"), *value);
    Vorgaben_Setzen();
}
