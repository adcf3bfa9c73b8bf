#include "fields/FieldPopup.h"

#include "env/ini/Ini.h"
#include "fields/FieldMenuCommands.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>

namespace {

bool hasList(int index) {
    const QString code = QString::number(index).rightJustified(2, u'0') + u'.';
    return QStringLiteral("00.05.06.07.08.09.10.11.12.13.14.21.22.").contains(code);
}

} // namespace

FieldPopupView FieldPopupViewFor(const FieldPopupState& s) {
    FieldPopupView v;
    auto& on = v.visible;
    on[QStringLiteral("mnuPopFeld")] = !s.readOnly;
    on[QStringLiteral("mnuPopAdr")] = !s.readOnly;
    on[QStringLiteral("mnuPopFeldEinfügen")] = s.clipboardHasText;
    const bool list = hasList(s.index);
    on[QStringLiteral("mnuPopListenwahl")] = list;
    on[QStringLiteral("mnuPopZoom")] = true;
    on[QStringLiteral("mnuPopStrichEdit")] = true;
    on[QStringLiteral("mnuPopTeleWahl")] = s.phone || s.mobile;
    on[QStringLiteral("mnuPopWebSite")] = s.web;
    on[QStringLiteral("mnuPopeMailTo")] = s.email;
    on[QStringLiteral("mnuPopStrichConnect")] = s.phone || s.mobile || s.web;
    on[QStringLiteral("mnuPopDocErstellen")] = s.documentEntryVisible;

    if (list) v.bold = QStringLiteral("mnuPopListenwahl");
    if (s.index == FieldRemarks) v.bold = QStringLiteral("mnuPopZoom");
    if (s.index == FieldFax && s.documentEntryVisible && s.fax) v.bold = QStringLiteral("mnuPopDocErstellen");
    if (s.index == FieldEmail && s.email) v.bold = QStringLiteral("mnuPopeMailTo");
    if (s.index == FieldWeb && s.web) v.bold = QStringLiteral("mnuPopWebSite");
    return v;
}

bool FeldClick_Popup(int index, int button, int, const QPoint& globalPos) {
    if (index < 0 || index >= FieldCount) return false;
    if (button != 2 ||
        IniRead(QString(), QString(), QStringLiteral("PopUp"), QStringLiteral("1")) == QStringLiteral("0"))
        return false;
    AddressWindow& w = addressWindow();
    WindowMenu* menu = w.menu();
    TextBox& box = w.Feld(index);
    // A failing step never keeps the menu shut or the field marked as open.
    StepRunner quiet(QStringLiteral("FeldClick_Popup"), StepRunner::Mode::Quiet);
    quiet.step(2, [&] {
        box.setEnabled(false);
        box.setEnabled(true);
        QCoreApplication::processEvents();
        box.setFocus();
    });
    PopupFieldIndex = index;
    FieldPopupState state;
    state.index = index;
    quiet.step(5, [&] {
        state.readOnly = ReadOnlyMode == -1;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        state.clipboardHasText = data && data->hasText();
    });
    state.phone = !w.Feld(FieldPhone).Text().isEmpty();
    state.mobile = !w.Feld(FieldMobile).Text().isEmpty();
    state.email = !w.Feld(FieldEmail).Text().isEmpty();
    state.web = !w.Feld(FieldWeb).Text().isEmpty();
    state.fax = !w.Feld(FieldFax).Text().isEmpty();
    if (menu) {
        quiet.step(4, [&] {
            const QString caption = w.Bezeichnung1(index).text();
            menu->setCaption(QStringLiteral("mnuPopFeld"), caption + QStringLiteral("-Feld"));
            menu->setCaption(QStringLiteral("mnuPopFeldBeschriftungÄndern"),
                             QStringLiteral("Beschriftung »") + caption + QStringLiteral("« ändern..."));
        });
        quiet.step(5, [&] {
            state.documentEntryVisible = menu->exists(QStringLiteral("mnuDocErstellen")) &&
                                         menu->visible(QStringLiteral("mnuDocErstellen"));
        });
        const FieldPopupView view = FieldPopupViewFor(state);
        quiet.step(5, [&] {
            for (const auto& [name, shown] : view.visible)
                menu->setVisible(name, shown);
            FieldCommandStatesApply(*menu);
        });
        quiet.step(7, [&] { menu->contextMenu(QStringLiteral("mnuPopUp"), globalPos, view.bold); });
    }
    PopupFieldIndex = -1;
    return true;
}
