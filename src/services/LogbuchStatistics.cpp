// The log viewer's statistics panel: its controls and one run per timer tick.
#include "platform/Clock.h"
#include "platform/StepRunner.h"
#include "services/LogStatistics.h"
#include "services/Logbuch.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

namespace {
const char* const kKinds[] = {"Tageszeit", "Wochentag", "Tage", "Monate", "Jahre", "Chronologie"};
}

void Logbuch::buildStatistics() {
    frmStatistik = new QGroupBox(QStringLiteral("Statistik"), this);
    frmStatistik->setObjectName(QStringLiteral("frmStatistik"));
    for (int i = 0; i < 6; ++i) {
        optStatistik[i] = new QRadioButton(QString::fromLatin1(kKinds[i]), frmStatistik);
        optStatistik[i]->setGeometry(8 + (i % 3) * 100, 20 + (i / 3) * 22, 98, 20);
        connect(optStatistik[i], &QRadioButton::clicked, this, [this, i] { optStatistik_Click(i); });
    }
    optStatistik[0]->setChecked(true);
    bezInfo = new QLabel(frmStatistik);
    bezInfo->setGeometry(8, 66, 300, 18);
    txtStatistik = new QPlainTextEdit(frmStatistik);
    txtStatistik->setReadOnly(true);
    txtStatistik->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtStatistik->setFont(Liste->font());
    txtStatistik->setGeometry(8, 88, 300, 200);
    frmStatistik->setGeometry(Liste->x() + Liste->width(), Liste->y(), 320, 300);
    frmStatistik->hide();
}

void Logbuch::mnuStatistik_Click() {
    frmStatistik->setVisible(!frmStatistik->isVisibleTo(this));
    mnuStatistik->setChecked(frmStatistik->isVisibleTo(this));
    Form_Resize();
    TimerStatistik->start();
}

void Logbuch::optStatistik_Click(int) {
    TimerStatistik->start();
}

void Logbuch::TimerStatistik_Timer() {
    bezInfo->clear();
    bezInfo->repaint();
    TimerStatistik->stop();
    if (!frmStatistik->isVisibleTo(this)) return;
    StepRunner run(QStringLiteral("Es ist ein Fehler während der Statistik aufgetreten."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LogStatInput in;
    run.step(3, [&] {
        in.count = ListCount();
        in.text = [this](int i) { return List(i); };
        in.marked = [this](int i) { return Selected(i); };
        in.markedCount = SelCount();
        in.today = today();
        in.progress = [this](const QString& bar) {
            bezInfo->setText(bar);
            bezInfo->repaint();
        };
    });
    run.step(4, [&] {
        for (int i = 0; i < 6; ++i)
            if (optStatistik[i]->isChecked()) {
                in.kind = LogStatKind(i);
                in.kindCaption = optStatistik[i]->text();
                return;
            }
        in.kind = LogStatKind::Hour;
        in.kindCaption = optStatistik[0]->text();
    });
    LogStatResult result;
    run.step(6, [&] { result = LogStatistics(in); });
    QApplication::restoreOverrideCursor();
    if (run.left()) return;
    if (in.kind == LogStatKind::Timeline && !result.timelineTip.isEmpty())
        optStatistik[5]->setToolTip(result.timelineTip);
    if (!result.counted) {
        mnuStatistik_Click();
        return;
    }
    bezInfo->setText(result.mean);
    bezInfo->repaint();
    txtStatistik->setPlainText(result.text);
}
