#include "settings/VersionsPruefung.h"

#include "common/NumberFormat.h"
#include "common/TextFiles.h"
#include "common/TextHelpers.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/ProgramVersion.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/DisplayColours.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "settings/HttpsFetch.h"
#include "settings/UpdateInstall.h"
#include "settings/UpdatePages.h"
#include "settings/VersionCheck.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kProgram = QStringLiteral("Verzalen");
const QString kDisplayName = QStringLiteral("Korvins-Verzalen");

} // namespace

VersionsPruefung::VersionsPruefung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VersionsPrüfung"));
    setWindowTitle(QStringLiteral("Hompage & Versions-Prüfung"));
    txtInfo1 = new TextBox(true);
    txtInfo1->setLocked(true);
    txtInfo2 = new TextBox(true);
    txtInfo2->setLocked(true);
    txtInfo2->editor()->installEventFilter(this);
    const char* const captions[] = {"Online-&Infos zur neuesten Version",
                                    "In&stallation der neuesten Version", "&Homepage"};
    const char* const tips[] = {"Infos zur neuesten Version von der Homepage",
                                "Laden und installieren der neuesten Version von der Homepage (*)",
                                "Anzeige der Homepage"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        befOk[i] = new QPushButton(QString::fromUtf8(captions[i]));
        befOk[i]->setToolTip(QString::fromUtf8(tips[i]));
        befOk[i]->setAutoDefault(false);
        connect(befOk[i], &QPushButton::clicked, this, [this, i] { befOk_Click(i); });
        buttons->addWidget(befOk[i]);
    }
    befAbbrechen = new QPushButton(QStringLiteral("&Zurück"));
    befAbbrechen->setAutoDefault(false);
    connect(befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });
    buttons->addWidget(befAbbrechen);
    bezFile = new QLabel(this);
    bezFile->hide();
    bezPaket = new QLabel;
    bezPaket->setWordWrap(true);
    bezPaket->hide();
    auto* v = new QVBoxLayout(this);
    v->addWidget(txtInfo1, 1);
    v->addWidget(txtInfo2, 3);
    v->addWidget(bezPaket);
    v->addLayout(buttons);
    resize(640, 480);

    TimerInit = new QTimer(this);
    TimerInit->setSingleShot(true);
    TimerInit->setInterval(333);
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInit_Timer(); });
    Form_Load();
}

VersionsPruefung::~VersionsPruefung() {
    waitCursor(false);
}

void VersionsPruefung::waitCursor(bool on) {
    if (on == m_waitCursor) return;
    m_waitCursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void VersionsPruefung::Form_Load() {
    StepRunner steps(QStringLiteral("VersionsPrüfung.Form_Load"), StepRunner::Mode::Quiet);
    steps.step(1, [&] {
        QWidget* main = addressWindow().widget();
        if (!main) return;
        const QRect m = main->geometry();
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
        setWindowIcon(main->windowIcon());
    });
    steps.step(3, [&] {
        for (QPushButton* b : befOk)
            b->setText(b->text().replace(u'~', u'\n'));
    });
    steps.step(4, [&] { setWindowTitle(kDisplayName + QStringLiteral(" im Internet / Updates")); });
    steps.step(5, [&] {
        // A program the system's packages installed is replaced by them alone.
        if (ProgramFolderUpdatable(ProgramFolder())) return;
        m_installable = false;
        befOk[1]->setEnabled(false);
        bezPaket->setText(
            QStringLiteral("Das Programm wurde über die Paketverwaltung des Systems installiert. "
                           "Neue Versionen installiert die Paketverwaltung."));
        bezPaket->show();
    });
    TimerInit->start();
}

QString VersionsPruefung::versionCopy(const QString& section, const QString& key,
                                      const QString& fallback) const {
    return VersionFileValue(bezFile->text(), section, key, fallback);
}

void VersionsPruefung::TimerInit_Timer() {
    StepRunner steps(QStringLiteral("VersionsPrüfung.TimerInit_Timer"), StepRunner::Mode::Quiet);
    QString fetched;
    QString installed, online, minimum;
    steps.step(1, [&] {
        TimerInit->stop();
        waitCursor(true);
    });
    steps.step(2, [&] {
        txtInfo2->setText(QStringLiteral("Lade Versions-Hinweise..."));
        DoEvents();
    });
    steps.step(3, [&] {
        txtInfo1->setText(txtInfo1->Text() + QStringLiteral("Lade Versions-Hinweise...") + kCrLf + kCrLf);
    });
    steps.step(4,
               [&] { fetched = HttpsFetchText(UpdateSiteAddress() + QStringLiteral("/versions_info.txt")); });
    steps.step(5, [&] { bezFile->setText(TempFolder() + QStringLiteral("/$$$KV_Vers.txt")); });
    if (fetched.isEmpty()) {
        txtInfo1->setText(txtInfo1->Text() +
                          QStringLiteral("Es sind leider keine Versions-Hinweise verfügbar.") + kCrLf +
                          QStringLiteral("Evtl. kann keine Internetverbindung hergestellt werden.") + kCrLf);
        befOk[1]->setEnabled(false);
        waitCursor(false);
        return;
    }
    steps.step(7, [&] {
        TextFileWrite(bezFile->text(), fetched + kCrLf);
        // The INI layer would serve a copy replaced within the same second
        // from its earlier parse.
        inifile::cacheDrop();
    });
    steps.step(8, [&] { installed = VersionText; });
    VersionFile file;
    steps.step(9, [&] {
        file = VersionFileRead(bezFile->text());
        online = file.online;
        minimum = file.minimum;
    });
    steps.step(10, [&] {
        befOk[1]->setToolTip(
            befOk[1]->toolTip().replace(u'*', UnitFormat(file.setupSize, QStringLiteral("byte"))));
    });
    steps.step(11, [&] {
        txtInfo1->setText(kDisplayName + QStringLiteral(" Version ") + installed +
                          QStringLiteral(" ist aktuell installiert") + kCrLf + kDisplayName +
                          QStringLiteral(" Version ") + online + QStringLiteral(" ist online verfügbar") +
                          kCrLf);
    });
    steps.step(13, [&] {
        const VersionVerdict verdict =
            VersionVerdictFor(VersionNumber(installed), VersionNumber(online), VersionNumber(minimum));
        txtInfo1->setText(txtInfo1->Text() + kCrLf + QStringLiteral("Tipp: ") + verdict.text + kCrLf);
        BackColorSet(*txtInfo1, verdict.colour);
    });
    steps.step(15, [&] {
        txtInfo2->setText(txtInfo2->Text() + kCrLf + QStringLiteral("Gleich..."));
        DoEvents();
    });
    QString page;
    steps.step(16, [&] {
        if (PageAddressAllowed(file.infoPage)) page = HttpsFetchText(file.infoPage);
    });
    steps.step(17, [&] {
        const QString marker = file.marker;
        txtInfo2->setText(
            QStringLiteral("Die folgende Übersicht zeigt die chronologischen Änderungen des Programms:") +
            kCrLf + WhatsNewText(page, marker));
    });
    steps.step(18, [&] {
        QString text = txtInfo2->Text();
        text.replace(kCrLf + kCrLf + kCrLf, kCrLf + kCrLf);
        text.remove(QStringLiteral("Welche Version incl. der Build-Nr. zur Verfügung steht finden Sie in") +
                    kCrLf + QStringLiteral("dieser") + kCrLf + QStringLiteral("Übersicht."));
        txtInfo2->setText(text);
    });
    steps.step(19, [&] { txtInfo2->setFocus(); });
    waitCursor(false);
}

void VersionsPruefung::befAbbrechen_Click() {
    waitCursor(false);
    DoEvents();
    QDialog::done(QDialog::Rejected);
}

void VersionsPruefung::reject() {
    befAbbrechen_Click();
}

bool VersionsPruefung::txtInfo2_KeyDown(int keyCode) {
    if (keyCode != 37 && keyCode != 39) return false;
    const QString text = txtInfo2->Text();
    const int caret = txtInfo2->SelStart();
    const int to = EntryCaretAfterKey(text, caret, keyCode == 39);
    if (to != caret) txtInfo2->setSelStart(to);
    return true;
}

bool VersionsPruefung::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInfo2->editor() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left && txtInfo2_KeyDown(37)) return true;
        if (key == Qt::Key_Right && txtInfo2_KeyDown(39)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void VersionsPruefung::appendInfo2(const QString& text) {
    txtInfo2->setText(txtInfo2->Text() + text);
    txtInfo2->setSelStart(int(txtInfo2->Text().size()));
}

void VersionsPruefung::befOk_Click(int index) {
    txtInfo1->setFocus();
    if (index == 0) {
        DebugLog(QStringLiteral("Versionsprüfung: Infos zur neuesten Version"));
        const QString address = versionCopy(QStringLiteral("URL"), QStringLiteral("inf") + kProgram,
                                            UpdateSiteAddress() + u'/' + kProgram + QStringLiteral(".htm"));
        PageOpen(address.toLower());
    } else if (index == 2) {
        DebugLog(QStringLiteral("Versionsprüfung: Homepage"));
        PageOpen(versionCopy(QStringLiteral("URL"), QStringLiteral("Home"),
                             UpdateSiteAddress() + QStringLiteral("/index.htm")));
    } else if (index == 1) {
        install();
    }
}
