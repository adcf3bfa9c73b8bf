#include "search/Ersetzen.h"

#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressListUndo.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace {

QString ini(const char* key) {
    return IniRead({}, {}, QString::fromUtf8(key));
}

void iniSet(const char* key, const QString& value) {
    IniWrite({}, {}, QString::fromUtf8(key), value);
}

QString flag(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Ersetzen::Ersetzen(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Ersetzen"));
    setWindowTitle(QStringLiteral("Ersetzen"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Suchen nach:"), this), 0, 0);
    txt0 = new QComboBox(this);
    txt0->setEditable(true);
    txt0->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(txt0, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ersetzen durch:"), this), 1, 0);
    txt1 = new QComboBox(this);
    txt1->setEditable(true);
    txt1->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(txt1, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ersetzen in folgenden Feldern:"), this), 2, 0, 1, 4);
    ListeFelder = new QListWidget(this);
    ListeFelder->setSortingEnabled(false);
    grid->addWidget(ListeFelder, 3, 0, 4, 3);
    const char* captions[] = {"-", "+", "Z"};
    const char* tips[] = {"Ersetzen in keinem Feld", "Ersetzen in allen Feldern", ""};
    for (int i = 0; i < 3; ++i) {
        befFelder[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        befFelder[size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
        befFelder[size_t(i)]->setAutoDefault(false);
        connect(befFelder[size_t(i)], &QPushButton::clicked, this, [this, i] { befFelder_Click(i); });
        grid->addWidget(befFelder[size_t(i)], 3 + i, 3);
    }
    optCase = new QCheckBox(QStringLiteral("Klein-/Großschreibung beachten"), this);
    optSelekt = new QCheckBox(QStringLiteral("Nur in selektierten Adressen ersetzen"), this);
    optGeändertAm = new QCheckBox(QStringLiteral("\"Geändert am\" anpassen"), this);
    optGeändertAm->setToolTip(
        QStringLiteral("Das \"Geändert am\"-Datum kann optional beim Ersetzen auf heute gesetzt werden"));
    grid->addWidget(optCase, 7, 0, 1, 4);
    grid->addWidget(optSelekt, 8, 0, 1, 4);
    grid->addWidget(optGeändertAm, 9, 0, 1, 4);
    bezInfo = new QLabel(this);
    bezInfo->setWordWrap(true);
    grid->addWidget(bezInfo, 10, 0, 1, 4);
    befOk = new QPushButton(QStringLiteral("&Ersetzen"), this);
    befAbbrechen = new QPushButton(QStringLiteral("&Zurück"), this);
    befAbbrechen->setAutoDefault(false);
    connect(befOk, &QPushButton::clicked, this, &Ersetzen::befOk_Click);
    connect(befAbbrechen, &QPushButton::clicked, this, &Ersetzen::befAbbrechen_Click);
    grid->addWidget(befOk, 11, 0, 1, 2);
    grid->addWidget(befAbbrechen, 11, 2, 1, 2);
    Form_Load();
}

void Ersetzen::Form_Load() {
    AddressWindow& window = addressWindow();
    if (QWidget* main = window.widget()) setWindowIcon(main->windowIcon());
    bezInfo->clear();
    WindowPosLoad(this, QStringLiteral("Ersetzen"));
    // The fields a run may change, by caption in alphabetical order; the
    // created-on date and the index are never offered.
    QList<std::pair<QString, int>> entries;
    for (int i = 0; i < FieldCount; ++i)
        if (i != 15 && i != 23) entries.append({window.Bezeichnung1(i).text(), i});
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    ListeFelder->clear();
    for (const auto& [caption, field] : entries) {
        auto* item = new QListWidgetItem(caption, ListeFelder);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(field == 16 ? Qt::Unchecked : Qt::Checked);
    }
    ListeFelder->setCurrentRow(-1);
    txt0->setEditText(ini("ErsetzenTxt0"));
    txt1->setEditText(ini("ErsetzenTxt1"));
    optCase->setChecked(Val(ini("ErsetzenOptCase")) != 0);
    optGeändertAm->setChecked(Val(ini("ErsetzenOptGeändertAm")) != 0);
    const int selected = window.Liste().SelCount();
    optSelekt->setEnabled(selected >= 2);
    if (selected >= 2) {
        optSelekt->setToolTip(QStringLiteral("Ersetzen nur in den ") +
                              Format(double(selected), QStringLiteral("#,##0")) +
                              QStringLiteral(" selektierten Adressen"));
        optSelekt->setChecked(Val(ini("ErsetzenOptSelect")) != 0);
    }
    befFelder[2]->setVisible(ActiveFieldValid != 0);
    if (ActiveFieldValid)
        befFelder[2]->setToolTip(QStringLiteral("Ersetzen nur im Feld »") +
                                 window.Bezeichnung1(ActiveFieldIndex).text() + QStringLiteral("«"));
    for (QComboBox* box : {txt0, txt1}) {
        const QString own = box->currentText();
        ComboBoxControl list(*box);
        QStringList texts{own};
        for (int i = 0; i < FieldCount; ++i)
            if (!window.Feld(i).MultiLine()) texts << window.Feld(i).Text();
        std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        box->clear();
        box->addItems(texts);
        ListSortedDuplicatesRemove(list);
        box->setEditText(own);
    }
}

void Ersetzen::befFelder_Click(int index) {
    ListeFelder->setCurrentRow(-1);
    ListeFelder->setFocus();
    const QString active =
        ActiveFieldValid ? addressWindow().Bezeichnung1(ActiveFieldIndex).text() : QString();
    for (int i = 0; i < ListeFelder->count(); ++i) {
        QListWidgetItem* item = ListeFelder->item(i);
        const bool on = index == 1 || (index == 2 && item->text() == active);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        if (index == 2 && on) ListeFelder->setCurrentRow(i);
    }
}

ReplaceOptions Ersetzen::options() const {
    ReplaceOptions o;
    o.search = txt0->currentText();
    o.replacement = txt1->currentText();
    o.matchCase = optCase->isChecked();
    o.stampDate = optGeändertAm->isChecked();
    o.today = today();
    // A field takes part when its caption is checked: fields sharing a caption go together.
    QStringList chosen;
    for (int i = 0; i < ListeFelder->count(); ++i)
        if (ListeFelder->item(i)->checkState() == Qt::Checked) chosen << ListeFelder->item(i)->text();
    AddressWindow& window = addressWindow();
    for (int i = 0; i < FieldCount; ++i)
        o.fields[size_t(i)] = i != 15 && i != 23 && chosen.contains(window.Bezeichnung1(i).text());
    return o;
}

void Ersetzen::befOk_Click() {
    if (!befOk->isEnabled()) return;
    const ReplaceOptions o = options();
    if (o.search.isEmpty()) {
        MsgBox(QStringLiteral("Bitte geben Sie zuerst den Text ein, nach dem gesucht werden soll."),
               vbExclamation, windowTitle());
        return;
    }
    befOk->setEnabled(false);
    WaitCursor hourglass;
    AddressWindow& window = addressWindow();
    RecordList& list = window.Liste();
    AddressListUndo(0);
    iniSet("ErsetzenTxt0", o.search);
    iniSet("ErsetzenTxt1", o.replacement);
    iniSet("ErsetzenOptCase", flag(optCase));
    iniSet("ErsetzenOptSelect", flag(optSelekt));
    iniSet("ErsetzenOptGeändertAm", flag(optGeändertAm));
    WindowPosSave(this, QStringLiteral("Ersetzen"));
    bezInfo->clear();
    LastKeyAscii = 0;
    std::optional<FlagOn> photoOff(PhotoLoadingOff);
    const bool onlySelected = optSelekt->isEnabled() && optSelekt->isChecked();
    const int count = list.ListCount();
    const std::vector<int> order = ReplaceVisitOrder(count, list.ListIndex());
    int fields = 0, records = 0, tooLong = 0;
    QPointer<Ersetzen> alive(this);
    Pacer pacer;
    for (size_t k = 0; k < order.size(); ++k) {
        const int p = order[k];
        if (p >= list.ListCount()) break; // the list changed under the run
        if (!onlySelected || list.Selected(p)) {
            const ReplaceOutcome out = ReplaceInRecord(list.List(p), o);
            if (out.tooLong) ++tooLong;
            if (out.changedFields > 0) {
                list.setList(p, out.line);
                fields += out.changedFields;
                ++records;
                DataModified = -1;
            }
        }
        const bool eventsRan = pacer.itemDone(int(k + 1), int(order.size()), [&](int done, int) {
            bezInfo->setText(MsgTextFormat(ReplaceProgressText(fields, records, tooLong, done, count)));
            bezInfo->repaint();
        });
        if (eventsRan) {
            if (!alive) return;
            if (LastKeyAscii == 27) break;
        }
    }
    if (count == 0) bezInfo->setText(MsgTextFormat(ReplaceProgressText(0, 0, 0, 0, 0)));
    // The record that was current is current again and shows its new text.
    if (!order.empty() && order.back() < list.ListCount()) list.setListIndex(order.back());
    photoOff.reset();
    window.photoShow();
    befOk->setEnabled(true);
}

void Ersetzen::befAbbrechen_Click() {
    close();
}

void Ersetzen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        befAbbrechen_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        befOk_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

QPointer<Ersetzen>& loaded() {
    static QPointer<Ersetzen> window;
    return window;
}

} // namespace

Ersetzen* ersetzenWindow() {
    return loaded().data();
}

void mnuErsetzen_Click() {
    delete loaded().data();
    QCoreApplication::processEvents();
    loaded() = new Ersetzen();
    loaded()->show();
    QCoreApplication::processEvents();
}
