// The sale job: every step runs, whatever an earlier one did, as the user
// wants the envelope, the notification and the person sheet each on its own.
#include "env/ini/Ini.h"
#include "platform/Modal.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/Umschlag.h"
#include "records/AddressFile.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "trade/TradeImport.h"
#include "trade/TradeJobs.h"

#include <QPalette>

namespace {

// An address whose street and town are both missing has nothing to put on
// an envelope.
bool hasPostalAddress() {
    AddressWindow& w = addressWindow();
    const auto missing = [&](int i) {
        const QString t = Trim(w.Feld(i).Text());
        return t.isEmpty() || t == u"?";
    };
    return !(missing(3) && missing(5));
}

void informationLine(Umschlag& window) {
    const QString yCm =
        IniReadInit(QString(), QString(), QStringLiteral("eBayVerUmschlagInfYcm"), QStringLiteral("0"));
    const QString line = IniReadInit(QString(), QString(), QStringLiteral("eBayVerUmschlagInfTxt"),
                                     QStringLiteral("ID {Index} {erstellt am} / eBay Verkauf {Mobiltelefon "
                                                    "2} / € {Kreditinstitut} / {Datentelefon}"));
    if (Val(yCm) <= 0 || line.isEmpty()) return;
    window.txtInfozeile->setText(line);
    window.txtInfozeileTag = yCm;
    QFont f = window.txtInfozeile->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSize(7);
    window.txtInfozeile->setFont(f);
    QPalette palette = window.txtInfozeile->palette();
    const QColor grey(176, 176, 176);
    palette.setColor(QPalette::Text, grey);
    palette.setColor(QPalette::WindowText, grey);
    window.txtInfozeile->setPalette(palette);
}

} // namespace

void mnuJobEbayVerkauf_Click() {
    StepRunner r(QStringLiteral("mnuJobEbayVerkauf_Click"), StepRunner::Mode::Quiet);
    QString before;
    int countBefore = 0;
    r.step(1, [] { DataFileSave(); });
    r.step(2, [&] {
        TradeWait(0.5);
        before = TradeCurrentLine();
        countBefore = addressWindow().Liste().ListCount();
    });
    r.step(3, [] { mnuImpPrg_Click(1); });
    TradeWait(0.5);
    if (TradeCurrentLine() == before && addressWindow().Liste().ListCount() == countBefore) return;
    r.step(4, [] {
        // The information line waits in the envelope window for its next
        // print, so it is set only when that print is this sale's.
        if (!TradeSwitchOn("eBayVerkaufDruckeUmschlag") || !hasPostalAddress()) return;
        Umschlag& window = umschlag();
        informationLine(window);
        AddressWindow& main = addressWindow();
        window.setWindowTitle(window.windowTitle() + u' ' + main.Feld(19).Text() + u' ' +
                              main.Feld(13).Text());
        showModal(&window);
        UmschlagUnload();
        TradeWait(0.5);
    });
    r.step(5, [] {
        TradeNotification(QStringLiteral("eMail*eBay*Ende*Auktion"));
        TradeWait(0.5);
    });
    r.step(6, [] {
        if (!TradeSwitchOn("eBayVerkaufDruckeAutomatischPersonenbogen")) return;
        TradePersonSheet(QStringLiteral("eBay_Personenbogen_Verkauf;eBay_Personenbogen;Personenbogen;"));
        TradeWait(0.5);
    });
}
