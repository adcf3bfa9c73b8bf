/*
 * Shows a tip drawn at random from the tips file, and another at each press of the button. The
 * constructor builds the controls and connects them before Form_Load, which reads the tips and the
 * settings and shows the first tip through the same method as the button. The tips already shown
 * are kept in the INI between runs, so that the next draw can take them into account. Closing in
 * any way only hides the window; mnuTips_Click owns it.
 */
#include "mainwindow/Tips.h"

#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "mainwindow/AboutBoxRules.h"
#include "mainwindow/Main.h"
#include "mainwindow/TipsDraw.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/StepRunner.h"
#include "platform/Twips.h"
#include "platform/VbRuntime.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTime>

namespace {

// Holds the replacement set by setRandomSource for all Tips windows. While it is empty,
// befNext_Click uses its own generator. Being a local static, it is created at its first use.
std::function<double()>& randomSource() {
    static std::function<double()> source;
    return source;
}

QString majorVersion() {
    const QString version = QCoreApplication::applicationVersion();
    // Takes the part before the first dot: "3.2.1" gives "03" after formatting. An empty version
    // counts as 1 and gives "01".
    const int major = version.isEmpty() ? 1 : version.section(u'.', 0, 0).toInt();
    return Format(double(major), QStringLiteral("00"));
}

// A small light bulb, drawn rather than taken from anywhere.
QPixmap bulbPicture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 220, 80));
    p.setPen(QColor(160, 120, 0));
    p.drawEllipse(QRectF(7, 2, 18, 18));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(12, 20, 8, 8));
    return pm;
}

} // namespace

void Tips::setRandomSource(std::function<double()> random) {
    randomSource() = std::move(random);
}

Tips::Tips(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tips"));
    setWindowTitle(QStringLiteral("Willkommen"));
    setFixedSize(TwipsToPixels(5940), TwipsToPixels(3465));
    Bezeichnung1 = new QLabel(this);
    Bezeichnung1->setFrameShape(QFrame::Panel);
    Bezeichnung1->setFrameShadow(QFrame::Sunken);
    Bezeichnung1->setAutoFillBackground(true);
    Bezeichnung1->setBackgroundRole(QPalette::Base);
    Bezeichnung1->setGeometry(TwipsToPixels(120), TwipsToPixels(240), TwipsToPixels(4185),
                              TwipsToPixels(2775));
    bezTip0 = new QLabel(QStringLiteral("Wussten Sie schon..."), this);
    bezTip0->setGeometry(TwipsToPixels(240), TwipsToPixels(360), TwipsToPixels(3855), TwipsToPixels(255));
    QFont bold = bezTip0->font();
    bold.setBold(true);
    bezTip0->setFont(bold);
    bezTip = new QLabel(QStringLiteral("Tipp"), this);
    bezTip->setGeometry(TwipsToPixels(240), TwipsToPixels(840), TwipsToPixels(3735), TwipsToPixels(1935));
    bezTip->setWordWrap(true);
    bezTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tips are shown letter for letter; characters such as "<" in the file are not taken as
    // markup.
    bezTip->setTextFormat(Qt::PlainText);
    Anzeige = new QLabel(this);
    Anzeige->setGeometry(TwipsToPixels(4920), TwipsToPixels(840), TwipsToPixels(480), TwipsToPixels(480));
    Anzeige->setPixmap(bulbPicture());
    befNext = new QPushButton(QStringLiteral("&Nächster Tipp"), this);
    befNext->setGeometry(TwipsToPixels(4560), TwipsToPixels(2040), TwipsToPixels(1215), TwipsToPixels(375));
    // The caption must fit in the font shown: the button grows to the left.
    if (befNext->width() < befNext->sizeHint().width()) {
        const int grow = befNext->sizeHint().width() - befNext->width();
        befNext->setGeometry(befNext->x() - grow, befNext->y(), befNext->sizeHint().width(),
                             befNext->height());
    }
    befAbbrechen = new QPushButton(QStringLiteral("&Schließen"), this);
    befAbbrechen->setGeometry(TwipsToPixels(4560), TwipsToPixels(2520), TwipsToPixels(1215),
                              TwipsToPixels(375));
    strgAutoTipp = new QCheckBox(QStringLiteral("&Tipps bei jedem Programm-Start anzeigen"), this);
    strgAutoTipp->setGeometry(TwipsToPixels(120), TwipsToPixels(3120), TwipsToPixels(5535),
                              TwipsToPixels(255));
    connect(befNext, &QPushButton::clicked, this, &Tips::befNext_Click);
    connect(befAbbrechen, &QPushButton::clicked, this, &Tips::befAbbrechen_Click);
    connect(strgAutoTipp, &QCheckBox::toggled, this, &Tips::strgAutoTipp_Click);
    // Comes last because it fills the controls created above and relies on the connections just
    // made.
    Form_Load();
}

void Tips::Form_Load() {
    StepRunner run(QStringLiteral("Tips.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        // The file name is matched without regard to case, so the tips are also found where the
        // file system tells "tipps.bot" from "Tipps.Bot".
        TipsFilePath = paths::findCaseInsensitive(ProgramFolder(), QStringLiteral("Tipps.Bot"));
        lstTipps = TipsRead(TipsFilePath);
    });
    run.step(2, [&] {
        const QString autoTip = IniRead({}, {}, QStringLiteral("AutoTip"), QStringLiteral("1"));
        // The box starts out unchecked, so a stored "1", or a missing value, makes it fire
        // toggled, and strgAutoTipp_Click writes "1" to the INI. A stored "0" changes nothing and
        // writes nothing.
        strgAutoTipp->setChecked(Val(autoTip) != 0);
    });
    run.step(3, [&] {
        if (QWidget* main = parentWidget()) setWindowIcon(main->windowIcon());
    });
    run.step(4, [&] { befNext_Click(); });
}

void Tips::befNext_Click() {
    // Without tips the button is disabled and the box unchecked. If the box was checked, this also
    // stores AutoTip as "0" through its toggled signal. The return comes before the wait cursor is
    // set, so nothing has to be restored.
    if (lstTipps.isEmpty()) {
        bezTip0->setText(QStringLiteral("Keine Tipps gefunden!"));
        bezTip->setText(QString());
        befNext->setEnabled(false);
        strgAutoTipp->setChecked(false);
        return;
    }
    // Override cursors are stacked: this call needs exactly one restoreOverrideCursor, the one at
    // the end of the method. A return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StepRunner run(QStringLiteral("Tips.befNext_Click"), StepRunner::Mode::Quiet);
    QString lastShown;
    // The record of earlier tips is read before the draw, since both TipDraw and TipsLastShownAdd
    // work from it. The default stands in when no tip has been shown yet.
    run.step(3,
             [&] { lastShown = IniRead({}, {}, QStringLiteral("TippsZuletzt"), QStringLiteral(".0000")); });
    run.step(4, [&] {
        bezTip0->setText(
            IniRead(TipsFilePath, QStringLiteral("Infos"), QStringLiteral("Frage"), QStringLiteral("???")));
    });
    run.step(5, [&] {
        const QString header = IniRead(TipsFilePath, QStringLiteral("Infos"), QStringLiteral("Header"),
                                       QStringLiteral("Willkommen"));
        // Lets the file's title carry the main version number: a header "Willkommen {Major}"
        // becomes "Willkommen 03" under version 3. The placeholder is found in any mix of upper
        // and lower case.
        setWindowTitle(Replace(header, QStringLiteral("{Major}"), majorVersion(), 1, -1, vbTextCompare));
    });
    int index = 1;
    run.step(7, [&] {
        // Seeded from the seconds since midnight, as the tips always were.
        QRandomGenerator generator{quint32(Timer())};
        std::function<double()> random = randomSource();
        // The function refers to the local generator, so it must not be kept beyond this step.
        if (!random) random = [&generator] { return generator.generateDouble(); };
        index = TipDraw(int(lstTipps.size()), lastShown, random);
    });
    // Adds the drawn index to the stored record, so the next press or the next program start
    // already knows about this tip.
    run.step(8,
             [&] { IniWrite({}, {}, QStringLiteral("TippsZuletzt"), TipsLastShownAdd(lastShown, index)); });
    run.step(9, [&] {
        // An index beyond the list gives an empty text instead of an access outside it.
        const QString raw = index < lstTipps.size() ? lstTipps.at(index) : QString();
        bezTip->setText(TipText(raw, MakerWebAddress()));
    });
    QApplication::restoreOverrideCursor();
}

void Tips::befAbbrechen_Click() {
    hide();
}

void Tips::strgAutoTipp_Click() {
    IniWrite({}, {}, QStringLiteral("AutoTip"),
             strgAutoTipp->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void Tips::closeEvent(QCloseEvent* event) {
    // The caller unloads the window; the close box only hides it.
    event->ignore();
    befAbbrechen_Click();
}

// Escape ends up here. It takes the button's path too, and since QDialog::reject is not called, no
// rejected signal is sent.
void Tips::reject() {
    befAbbrechen_Click();
}

void mnuTips_Click() {
    // Before the main window exists the dialog has no parent, and Form_Load then leaves its icon
    // alone. The object lives on the stack and is destroyed once showModal returns.
    Tips tips(Main::exists() ? &Main::instance() : nullptr);
    showModal(&tips);
}
