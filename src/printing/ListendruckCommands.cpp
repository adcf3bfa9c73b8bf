// The smaller commands of the list printing window: the automatic sheet
// print, the address preview, the deferred new choice, the mask editor and
// the label font; and the main window's commands that open the window.
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/AddressChoice.h"
#include "printing/ListMaskText.h"
#include "printing/Listendruck.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "services/ListPrint.h"
#include "templates/AddressTemplates.h"
#include "templates/MaskEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

// Carries out the window's delayed and smaller commands and opens it for automatic sheet printing.
// For a sheet, the mask names are put into AutoSheetMasks and a timer is started before the window
// is shown modally; the timer fires inside the modal loop, selects the mask, asks for one page per
// address and starts the normal list print. A second timer and the Enter key both lead to the same
// filtered choice of addresses.
void Listendruck::ZeitAutoBogen_Timer() {
    ZeitAutoBogen->stop();
    QStringList masks;
    for (int i = 0; i < ComboMasken->count(); ++i)
        masks << ComboMasken->itemText(i);
    // A negative result means that no wanted mask is listed; the mask chosen at loading then
    // stays.
    const int chosen = AutoSheetMaskIndex(masks, AutoSheetMasks);
    if (chosen >= 0) ComboMasken->setCurrentIndex(chosen);
    if (AutoSheetMasks == QLatin1String("V_Bestellung")) TxtÜberschrift->clear();
    ODruckenSeiteProAdr->setChecked(true);
    mnuListeDrucken_Click();
}

// Runs 333 ms after the last pick in a filter box.
void Listendruck::ZeitNeuauswahl_Timer() {
    ZeitNeuauswahl->stop();
    BefAuswahl_Click(ChooseFiltered);
}

void Listendruck::Liste_DblClick() {
    const QListWidgetItem* item = Liste->currentItem();
    if (!item) return;
    MsgBox(AddressPreviewText(item->text()), vbOKOnly + vbInformation, QStringLiteral("Adressen-Vorschau"));
}

// The heading is only disabled; its text is kept for when the option is switched off.
void Listendruck::ODruckenSeiteProAdr_Click() {
    TxtÜberschrift->setEnabled(!ODruckenSeiteProAdr->isChecked());
}

void Listendruck::mnuMskEdit_Click() {
    // The 2 is the label page's position in the tab widget and must follow the order in which
    // build() adds the pages.
    const bool labels = SSTab1->currentIndex() == 2;
    // The boxes list masks without their ending, so "Umschlag" becomes "Umschlag.msk" in the data
    // folder. The path must be set before the editor command is called.
    MaskEditorStartFile =
        DataFolder() + u'/' + (labels ? ComboEtiMasken : ComboMasken)->currentText() + QStringLiteral(".msk");
    mnuMaskenEdit_Click();
    // The mask's content may have changed while the box index did not, so no signal would refresh
    // the label.
    if (labels) ComboEtiMasken_Click();
}

void Listendruck::mnuSchrift_Click() {
    FontChoice initial{TxtEtiAnschrift->font(),
                       TxtEtiAnschrift->palette().color(TxtEtiAnschrift->foregroundRole())};
    const std::optional<FontChoice> picked =
        dialogs().pickFontWithColor(initial, QStringLiteral("Schrift und Farbe"));
    // Cancel gives the box back what it had.
    const FontChoice chosen = picked.value_or(initial);
    QFont font = chosen.font;
    // A font sized in pixels reports -1 points and is given 10. Sizes are held between 4 and 50:
    // 72 becomes 50, 2 becomes 4.
    font.setPointSizeF(std::clamp(font.pointSizeF() > 0 ? font.pointSizeF() : 10.0, 4.0, 50.0));
    TxtEtiAnschrift->setFont(font);
    QPalette palette = TxtEtiAnschrift->palette();
    palette.setColor(TxtEtiAnschrift->foregroundRole(), chosen.color);
    TxtEtiAnschrift->setPalette(palette);
}

bool Listendruck::eventFilter(QObject* watched, QEvent* event) {
    const bool filterBox = watched == KombiFilter || watched == KombiName ||
                           (KombiFilter && watched == KombiFilter->lineEdit()) ||
                           (KombiName && watched == KombiName->lineEdit());
    if (filterBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Drops a pending delayed choice, which would repeat this one.
            ZeitNeuauswahl->stop();
            BefAuswahl_Click(ChooseFiltered);
            // Keeps Enter from reaching the dialog, where it could press a default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AutoSheetPrint(const QString& masks) {
    WaitCursor wait;
    AutoSheetMasks = masks;
    Listendruck& w = listendruck();
    // Started first because showModal returns only after the window is hidden.
    w.ZeitAutoBogen->start();
    showModal(&w);
    ListendruckUnload();
}

void mnuPrnPersBogen_Click() {
    const bool shopping = Val(FileSettingRead(QStringLiteral("Shopping"))) == 1;
    AutoSheetPrint(PersonSheetMasks(shopping, addressWindow().Feld(0).Text()));
}

void PulDruckEinrichten_Click() {
    // The printer set up there becomes the program's printer; a cancelled
    // dialog changes nothing.
    if (const std::optional<PrintSetupResult> chosen =
            dialogs().printSetup(QStringLiteral("Druckereinrichtung")))
        PrinterSelect(chosen->printerName);
}

// A single name takes the same path as a list of masks.
void mnuPrnVisitenkarte_Click() {
    AutoSheetPrint(QStringLiteral("Visitenkarte"));
}
