#include "trade/TradeSale.h"

#include "env/Ini.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/Umschlag.h"
#include "records/AddressWindow.h"

void mnuJobEbayVerkauf_Click() {
    const QString yCm =
        IniReadInit(QString(), QString(), QStringLiteral("eBayVerUmschlagInfYcm"), QStringLiteral("0"));
    const QString line = IniReadInit(QString(), QString(), QStringLiteral("eBayVerUmschlagInfTxt"),
                                     QStringLiteral("ID {Index} {erstellt am} / eBay Verkauf {Mobiltelefon "
                                                    "2} / € {Kreditinstitut} / {Datentelefon}"));
    Umschlag& window = umschlag();
    if (Val(yCm) > 0 && !line.isEmpty()) {
        window.txtInfozeile->setText(line);
        window.txtInfozeileTag = yCm;
        QFont f = window.txtInfozeile->font();
        f.setFamily(QStringLiteral("Arial"));
        window.txtInfozeile->setFont(f);
    }
    AddressWindow& main = addressWindow();
    window.setWindowTitle(window.windowTitle() + QStringLiteral(" ") + main.Feld(19).Text() +
                          QStringLiteral(" ") + main.Feld(13).Text());
    showModal(&window);
    UmschlagUnload();
}
