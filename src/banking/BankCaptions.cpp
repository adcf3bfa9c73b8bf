#include "banking/BankCaptions.h"

#include "banking/PaymentFormat.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/WindowMenu.h"

#include <QLabel>

#include <cmath>

void BankCaptionsApply() {
    AddressWindow& window = addressWindow();
    const bool withBic = std::lround(PaymentFormatGet()) == 2;
    const struct {
        int field;
        const char* caption;
        bool shown;
    } fields[] = {{17, "IBAN", true}, {18, "BIC", withBic}, {19, "Bankinfo", withBic}};
    for (const auto& f : fields) {
        window.Bezeichnung1(f.field).setText(QString::fromUtf8(f.caption));
        window.Bezeichnung1(f.field).setVisible(f.shown);
        window.Feld(f.field).setVisible(f.shown);
    }
    if (WindowMenu* menu = window.menu()) menu->setVisible(QStringLiteral("mnuPrnÜberweisung"), false);
}
