/*
 * Runs the trade commands as numbered steps on the address shown in the main window and its record
 * list. The purchase job saves, notes the current line and the record count, imports, and prints
 * only when one of the two has changed. Closing a deal stamps the remarks first, then chooses the
 * notification by the category in field 0 and ends with the feedback offer. The feedback job walks
 * a copied page and makes the matching record current before it opens that record's page. The
 * pauses in between go through TradeWait, whose function can be replaced.
 */
#include "trade/TradeJobs.h"

#include "common/Programs.h"
#include "common/WaitCursor.h"
#include "env/ProgramOpeners.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/Listendruck.h"
#include "records/AddressFile.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/WindowMenu.h"
#include "search/Selektion.h"
#include "services/DocumentPresets.h"
#include "trade/TradeFeedback.h"
#include "trade/TradeImport.h"
#include "trade/TradeLinks.h"
#include "trade/TradeSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString kJobFailed = QStringLiteral("Es ist ein Fehler beim Handel-Job aufgetreten.");

// The function object is built at the first call, so TradeWaitSet may run at any time before the
// first wait.
std::function<void(double)>& waitFunction() {
    static std::function<void(double)> wait;
    return wait;
}

QString lowerCategory() {
    return addressWindow().Feld(0).Text().toLower();
}

// Clipboard content without text, such as a picture, reads as "", which the feedback job treats
// like a text without the expected heading.
QString clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() ? QGuiApplication::clipboard()->text() : QString();
}

// The own member name, asked for once and kept; "" when the user gives none.
QString ownMemberName() {
    QString name = IniRead(QString(), QStringLiteral("Allgemein"), QStringLiteral("eBayName"), QString());
    if (!name.isEmpty()) return name;
    name = Trim(InputBox(QStringLiteral("Bitte den eigenen eBay-Namen eingeben."),
                         QStringLiteral("eBay-Verkauf (Geld eingetroffen, Benachrichtigung)"), QString()));
    // An empty or blank answer is not stored, so the next closed deal asks again.
    if (!name.isEmpty()) IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("eBayName"), name);
    return name;
}

// Puts a feedback text on the clipboard and, for an eBay deal, opens the page where it can be
// pasted. It reads the window's fields directly, so the closed deal must still be the current
// address.
void feedbackOffer() {
    AddressWindow& w = addressWindow();
    const QString ini = TradeIniPath();
    // The switch is kept per category: the text of field 0 is the key, and a category seen for the
    // first time counts as 1.
    if (Val(IniReadInit(ini, QStringLiteral("BerwertungsPopup"), w.Feld(0).Text(), QStringLiteral("1"))) != 1)
        return;
    const int days = FeedbackAgeDays(w.Feld(15).Text(), now().date());
    const QString text = FeedbackTextFor(days, [&](const QString& key) {
        return IniRead(ini, QStringLiteral("Bewertungen"), key, QString());
    });
    // With no text for this age the clipboard keeps what the user had in it.
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(text);
    }
    // The text is offered for other categories too; only the page needs an eBay one.
    if (!lowerCategory().contains(u"ebay")) return;
    const QString own = ownMemberName();
    if (own.isEmpty()) return;
    const QString remarks = w.Feld(11).Text();
    // The two labels are those of the remarks lines in TradeRecord.h without their trailing blank.
    // If the labels change there, they must change here as well, or member and item are no longer
    // found.
    FeedbackPageOpen(FeedbackCloseAddress(TradeFeedbackHost(), own,
                                          RemarksValue(remarks, QStringLiteral("Mitglied:")),
                                          RemarksValue(remarks, QStringLiteral("Art-Nr. :"))));
    TradeWait(0.5);
}

// The feedback page of the current deal, when it is one of the auction site.
void currentFeedbackPage() {
    AddressWindow& w = addressWindow();
    if (!lowerCategory().contains(u"ebay")) return;
    FeedbackPageOpen(FeedbackListAddress(TradeFeedbackHost(), TradeCurrentLine(),
                                         RemarksValue(w.Feld(11).Text(), QStringLiteral("Mitglied:"))));
}

} // namespace

void TradeJobStep(StepRunner& run, int number, const std::function<void()>& body) {
    if (!run.step(number, body)) run.leave();
}

void TradeWaitSet(std::function<void(double)> wait) {
    waitFunction() = std::move(wait);
}

void TradeWait(double seconds) {
    if (waitFunction())
        waitFunction()(seconds);
    else
        WaitSeconds(seconds);
}

QString TradeCurrentLine() {
    const RecordList& list = addressWindow().Liste();
    // A negative index means that no line is selected.
    const int i = list.ListIndex();
    return i >= 0 ? list.List(i) : QString();
}

void TradeNotification(const QString& templateHint) {
    // The menu command takes no argument, so the hint has to be set before the trigger.
    DocTemplateHint = templateHint;
    if (WindowMenu* menu = addressWindow().menu()) menu->trigger(QStringLiteral("mnuDocErstellen"));
}

bool TradeSwitchOn(const char* key) {
    // Val reads the leading number: "1" is on, while "0", "2" or "ja" are off.
    return Val(IniReadInit(QString(), QString(), QString::fromLatin1(key), QStringLiteral("1"))) == 1;
}

void TradePersonSheet(const QString& masks) {
    AutoSheetPrint(masks);
}

void mnuJobEbayAnkauf_Click() {
    StepRunner r(kJobFailed);
    QString before;
    int countBefore = 0;
    TradeJobStep(r, 1, [] { DataFileSave(); });
    TradeJobStep(r, 2, [&] {
        TradeWait(0.5);
        before = TradeCurrentLine();
        countBefore = addressWindow().Liste().ListCount();
    });
    TradeJobStep(r, 3, [] { mnuImpPrg_Click(0); });
    TradeJobStep(r, 4, [&] {
        TradeWait(0.5);
        // Both values must be unchanged to count as no import. A new record whose line equals the
        // old one still raises the count, say from 40 to 41, and a switch to an existing record
        // keeps the count but changes the line. Leaving here keeps the sheet of the previous
        // address from being printed.
        if (TradeCurrentLine() == before && addressWindow().Liste().ListCount() == countBefore) r.leave();
    });
    TradeJobStep(r, 5, [] {
        if (!TradeSwitchOn("eBayAnkaufDruckeAutomatischPersonenbogen")) return;
        TradePersonSheet(QStringLiteral("eBay_Personenbogen_Ankauf;eBay_Personenbogen;Personenbogen;"));
        TradeWait(0.5);
    });
}

void mnuJobEbayVerkaufAbgeschlossen_Click() {
    StepRunner r(kJobFailed);
    AddressWindow& w = addressWindow();
    TradeJobStep(r, 1, [&] {
        DataFileSave();
        w.setTabPage(0);
        TradeWait(0.5);
    });
    // The stamp is worked out from the remarks as the field box shows them, and is written back
    // there before step 3 runs.
    TradeJobStep(r, 2, [&] { FieldBoxPut(FieldRemarks, DoneStamp(w.Feld(11).Text(), now().date())); });
    TradeJobStep(r, 3, [] {
        Satz_Zusammenfügen(0);
        TradeWait(0.5);
    });
    TradeJobStep(r, 4, [] {
        // The return ends this step, not the job, so a purchase passes through here to step 5 and
        // both kinds reach the feedback offer.
        if (!lowerCategory().contains(u"ebay verkauf")) return;
        TradeNotification(QStringLiteral("*eMail*eBay*Post*unterwegs"));
        TradeWait(0.5);
    });
    TradeJobStep(r, 5, [] {
        if (!lowerCategory().contains(u"ebay ankauf")) return;
        TradeNotification(QStringLiteral("*eMail*eBay*Ankauf*Post*angekommen*"));
        TradeWait(0.5);
    });
    TradeJobStep(r, 6, feedbackOffer);
}

void mnuJobEbayVerkaufBewerten_Click() {
    StepRunner r(kJobFailed);
    TradeJobStep(r, 1, [] {
        WaitCursor hourglass;
        const QString text = clipboardText();
        // Without this heading the clipboard holds no feedback list. Step 1 then does nothing, and
        // step 2 alone opens the page of the current deal.
        if (!text.contains(QStringLiteral("rhaltenen Bewertungen"))) return;
        RecordList& list = addressWindow().Liste();
        for (const QString& item : ReceivedFeedbackItems(text)) {
            bool found = false;
            // The loop does not stop at the first hit: each matching line is selected and taken
            // apart in turn, so the last one is the current deal when the page is opened.
            for (int i = 0; i < list.ListCount(); ++i) {
                if (!list.List(i).contains(item)) continue;
                AddressSelect(i, false);
                Satz_Zerlegen();
                found = true;
            }
            // The category belongs to the record selected just above. An item without a record, or
            // one outside eBay, is passed over here and costs no wait.
            if (!found || !lowerCategory().contains(u"ebay")) continue;
            currentFeedbackPage();
            // The pause follows each page that is due, so four matching deals hold this step for
            // at least a minute.
            TradeWait(15);
        }
    });
    TradeJobStep(r, 2, currentFeedbackPage);
}

void mnuEbayUnerledigt_Click() {
    SelektionJobStart(QStringLiteral("101"));
}

void mnuHandelSetupIni_Click() {
    StepRunner r(kJobFailed);
    TradeJobStep(r, 1, [] { TextEditorOpen(TradeIniPath(), 0); });
}
