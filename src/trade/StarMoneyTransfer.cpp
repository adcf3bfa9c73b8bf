/*
 * Builds the text of a bank transfer for the current address and puts it on the clipboard. The
 * steps hand their results on through the shared texts InternText00, InternText01 and
 * InternText02: they are emptied, filled from the user's selection or from the address, cleaned
 * and split into two lines. MaskApply then makes the transfer text from the mask file, so those
 * texts must be complete before it runs. The outcome is told in a message box in either case.
 */
#include "trade/StarMoneyTransfer.h"

#include "common/CharacterSets.h"
#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/ActiveField.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "templates/InternTexts.h"
#include "templates/MaskApply.h"
#include "trade/TradeJobs.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr int kLineWidth = 27;
const QString kTitle = QStringLiteral("StarMoney (Rechnungsübernahme)...");

} // namespace

QString TransferPurposeClean(const QString& text) {
    static const QString purposeChars =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZäöüßÄÖÜ0123456789.,+-*/%&$ ");
    // Line breaks become blanks before the character filter runs; the filter would drop them and
    // join the last word of one line to the first of the next.
    QString t = ReplaceAll(text, QStringLiteral("\r\n"), QStringLiteral(" "));
    t = TextToAscii(t);
    t = CharsKeep(t, purposeChars);
    // Dropping a comma can bring two blanks together, so the blanks are collapsed afterwards: "a ,
    // b" becomes "a  b" and then "a b".
    t = CharsRemove(t, QStringLiteral(","));
    t = ReplaceAll(t, QStringLiteral("  "), QStringLiteral(" "));
    t = ReplaceAll(t, QStringLiteral("  "), QStringLiteral(" "));
    return Trim(t);
}

void TransferPurposeSplit(const QString& purpose, QString& line1, QString& line2) {
    line1 = purpose;
    line2.clear();
    // A purpose that fits on one line stays whole, even when it contains a "/".
    if (purpose.size() <= kLineWidth) return;
    QString text = purpose;
    int n = kLineWidth;
    const int slash = InStr(1, text, QStringLiteral("/"));
    // "Rechnung 4711/Kunde 12 Lampe" has 28 characters and its "/" at 14, so the lines become
    // "Rechnung 4711" and "Kunde 12 Lampe". The slash is overwritten with a blank, which the
    // trimming then removes.
    if (slash >= 1 && slash <= kLineWidth) {
        n = slash;
        text[slash - 1] = u' ';
    }
    // Without a usable slash the cut falls after character 27, even inside a word, and characters
    // 28 to 54 form the second line.
    line2 = Trim(Mid(text, n + 1, kLineWidth));
    line1 = Trim(Left(text, n));
}

void mnuStarMoneyÜberweisung_Click() {
    StepRunner r(QStringLiteral("Es ist ein Fehler bei der Rechnungsübernahme aufgetreten."));
    AddressWindow& w = addressWindow();
    // The three texts are shared, so values left by an earlier command would otherwise get into
    // this transfer.
    TradeJobStep(r, 1, [] {
        InternText00.clear();
        InternText01.clear();
        InternText02.clear();
    });
    TradeJobStep(r, 2, [] { InternText01 = ActiveFieldSelText(); });
    // A selection made by the user wins. Only without one, with the setting "Shopping" at 1 and
    // "ebay ankauf" in field 0, are the purpose taken from the "Buchtext:" line of the remarks and
    // the amount from the start of field 34. With a selection InternText00 therefore stays empty.
    TradeJobStep(r, 3, [&] {
        if (Val(FileSettingRead(QStringLiteral("Shopping"))) != 1) return;
        if (!w.Feld(0).Text().contains(QStringLiteral("ebay ankauf"), Qt::CaseInsensitive)) return;
        if (!InternText01.isEmpty()) return;
        InternText01 = TextBetween(w.Feld(11).Text(), QStringLiteral("Buchtext:"), QStringLiteral("\r"));
        InternText00 = TextFirstWord(w.Feld(34).Text(), QStringLiteral(" ("));
    });
    TradeJobStep(r, 4, [] { InternText01 = TransferPurposeClean(InternText01); });
    TradeJobStep(r, 5, [] {
        QString line1, line2;
        TransferPurposeSplit(InternText01, line1, line2);
        InternText01 = line1;
        InternText02 = line2;
    });
    QString text;
    // With no address selected ListIndex() is negative, and the mask gets an empty record instead
    // of an invalid list position.
    TradeJobStep(r, 6, [&] {
        const RecordList& list = w.Liste();
        text = MaskApply(QStringLiteral("Rechnungsübernahme_StarMoney.msk"),
                         list.ListIndex() >= 0 ? list.List(list.ListIndex()) : QString());
    });
    // An empty result leaves the clipboard as it was and names the mask file that is needed.
    TradeJobStep(r, 7, [&] {
        if (text.isEmpty()) {
            MsgBox(MsgTextFormat(QStringLiteral("Es konnte leider kein Text für die Rechnungsübernahme in "
                                                "StarMoney erstellt werden.~~Tipp: Es wird die Maske "
                                                "´Rechnungsübernahme_StarMoney.msk´ benötigt.")),
                   vbExclamation + vbOKOnly, kTitle);
            return;
        }
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(text);
        QString message =
            QStringLiteral("Der Text für die Rechnungsübernahme für StarMoney befindet sich jetzt in "
                           "der Zwischenablage.~~Starten Sie StarMoney~und wählen Sie unter "
                           "´Überweisung´ oder ´Terminüberweisung´ die Funktion "
                           "´Rechnungsübernahme´.");
        if (IsInDevelopmentEnvironment())
            message += QStringLiteral("~~Folgender Text befindet sich jetzt in der Zwischenablage:~~") + text;
        MsgBox(MsgTextFormat(message), vbInformation + vbOKOnly, kTitle);
    });
}
