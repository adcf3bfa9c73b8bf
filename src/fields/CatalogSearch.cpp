#include "fields/CatalogSearch.h"

#include "common/MessageText.h"
#include "common/TextFiles.h"
#include "common/WaitCursor.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/CatalogFolder.h"

#include <QDir>

namespace {

const QString kSecondLine =
    QStringLiteral("Platzhalter wie * und ? sind möglich. Klein-/Großschrift spielt keine Rolle.");

QStringList fileLines(const QString& path) {
    QString text;
    try {
        text = TextFileRead(path);
    } catch (const VbError&) {
        return {};
    }
    return textfile::splitLines(text);
}

} // namespace

const CatalogSearchKind& BankSearchKind() {
    static const CatalogSearchKind kind{
        QStringLiteral("SucheBlzBankZuletzt"),
        QStringLiteral("Suche BLZ oder Bank"),
        QStringLiteral("Geben Sie bitte die BLZ oder einen Teil der gesuchten Bank ein."),
        QStringLiteral("Blz-*.txt"),
        QStringLiteral("BLZ/Bank-Suche ..."),
        QStringLiteral("BLZ/Bank-Suche ... "),
        QStringLiteral(" BLZ bzw. Banken mit »"),
        QStringLiteral("Es wurden leider keine BLZ bzw. Banken mit »"),
        20};
    return kind;
}

const CatalogSearchKind& TownSearchKind() {
    static const CatalogSearchKind kind{
        QStringLiteral("SuchePlzOrtZuletzt"),
        QStringLiteral("Suche PLZ oder Ort"),
        QStringLiteral("Geben Sie bitte die PLZ oder einen Teil des gesuchten Ortes ein."),
        QStringLiteral("Plz_Ort-*.txt"),
        QStringLiteral("PLZ/Ort-Suche ..."),
        QStringLiteral("PLZ/Ort-Suche ... "),
        QStringLiteral(" PLZ bzw. Orte mit »"),
        QStringLiteral("Es wurden leider keine PLZ bzw. Orte mit »"),
        25};
    return kind;
}

const CatalogSearchKind& DiallingSearchKind() {
    static const CatalogSearchKind kind{
        QStringLiteral("SucheVorwahlPlzZuletzt"),
        QStringLiteral("Suche Vorwahl oder PLZ"),
        QStringLiteral("Geben Sie bitte die PLZ oder dir Vorwahl des gesuchten Ortes ein."),
        QStringLiteral("Plz_Vorwahl-*.txt"),
        QStringLiteral("Vorwahl/PLZ-Suche ..."),
        QStringLiteral("Vorwahl/PLZ-Suche ... "),
        QStringLiteral(" Vorwahlen bzw. PLZ mit »"),
        QStringLiteral("Es wurden leider keine Vorwahlen bzw. PLZ mit »"),
        25};
    return kind;
}

CatalogSearchHits CatalogSearchRun(const QString& folder, const CatalogSearchKind& kind, const QString& term,
                                   const std::function<void(int)>& hit) {
    CatalogSearchHits hits;
    const QString pattern = u'*' + LCase(Trim(term)) + u'*';
    // Names compared ignoring case: the writer spells "PLZ_Vorwahl-".
    const QStringList names =
        QDir(folder).entryList({kind.fileMask}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        const QString stem = name.left(name.indexOf(u'-') + 1);
        for (const QString& line : fileLines(folder + u'/' + name)) {
            if (!Like(LCase(line), pattern)) continue;
            ++hits.count;
            if (hit) hit(hits.count);
            if (hits.count < kind.limit) hits.lines += stem + line + u'~';
        }
    }
    return hits;
}

QString CatalogSearchMessage(const CatalogSearchKind& kind, const QString& term,
                             const CatalogSearchHits& hits) {
    QString text;
    if (hits.count != 0) {
        text = QStringLiteral("Es wurden ") + QString::number(hits.count) + kind.heading + term +
               QStringLiteral("« gefunden:~~") + hits.lines;
        if (hits.count >= kind.limit) text += QStringLiteral("... usw.~");
    } else {
        text = kind.none + term + QStringLiteral("« gefunden.~");
    }
    return text + QStringLiteral("~Möchten Sie weiter suchen?");
}

void CatalogSearchCommand(const CatalogSearchKind& kind) {
    AddressWindow& w = addressWindow();
    for (;;) {
        const QString last = IniRead({}, {}, kind.setting, QString());
        const QString answer = InputBox(kind.prompt + QStringLiteral("\r\n") + kSecondLine, kind.title, last);
        if (answer.isEmpty()) return;
        IniWrite({}, {}, kind.setting, answer);
        w.status(kind.busy);
        CatalogSearchHits hits;
        {
            WaitCursor hourglass;
            hits = CatalogSearchRun(CatalogFolder(), kind, answer, [&](int count) {
                w.status(kind.perHit + QString::number(count) + QStringLiteral(" Treffer"));
            });
        }
        const QString stored = IniRead({}, {}, kind.setting, QString());
        const int reply = MsgBox(MsgTextFormat(CatalogSearchMessage(kind, stored, hits)),
                                 vbYesNo | vbInformation | vbDefaultButton2, kind.title);
        if (reply != vbYes) {
            w.status(QStringLiteral("Bereit"));
            return;
        }
    }
}

void mnuSucheBlzBank_Click() {
    CatalogSearchCommand(BankSearchKind());
}

void mnuSuchePlzOrt_Click() {
    CatalogSearchCommand(TownSearchKind());
}

void mnuSucheVorwahlPlz_Click() {
    CatalogSearchCommand(DiallingSearchKind());
}

void mnuSucheLastAdresse_Click() {
    AddressWindow& w = addressWindow();
    RecordList& history = w.ListeLast();
    RecordList& liste = w.Liste();
    const double shown = Val(w.Feld(FieldIndex).Text());
    while (history.ListCount() > 0 && Val(history.List(history.ListCount() - 1)) == shown)
        history.RemoveItem(history.ListCount() - 1);
    while (history.ListCount() > 0) {
        const int last = history.ListCount() - 1;
        const QString key = u'\t' + CStr(Val(history.List(last))) + u'\t';
        history.RemoveItem(last);
        for (int i = 0; i < liste.ListCount(); ++i) {
            if (liste.List(i).contains(key)) {
                AddressSelect(i, false);
                return;
            }
        }
    }
}
