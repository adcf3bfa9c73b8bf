#include "mainwindow/AboutBox.h"
#include "env/NameCapitalize.h"

#include "common/Durations.h"
#include "common/FilePaths.h"
#include "common/NameCase.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/HomepageOpen.h"
#include "env/ProgramVersion.h"
#include "env/Statistics.h"
#include "env/UserIdentity.h"
#include "mainwindow/AboutBoxRules.h"
#include "mainwindow/Main.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/Twips.h"
#include "platform/VbRuntime.h"
#include "services/MailSend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QSysInfo>

// Label and value in two columns, as the list box's tab stop set them.
class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The stop: 70 dialog units of the list's font (a dialog unit is a
    // quarter of its average character width), further when a label needs it.
    int stop = 0;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const qsizetype tab = text.indexOf(u'\t');
        const QRect r = opt.rect.adjusted(3, 0, -3, 0);
        painter->save();
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, tab < 0 ? text : text.left(tab));
        if (tab >= 0)
            painter->drawText(r.adjusted(stop, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text.mid(tab + 1));
        painter->restore();
    }
};

namespace {

const QString kProgramName = QStringLiteral("Korvins-Verzalen");
constexpr int kTopBandTwips = 1200;

QString applicationTitle() {
    return QCoreApplication::applicationName();
}

} // namespace

Info::Info(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Info"));
    setWindowTitle(QStringLiteral("Programm-Informationen"));
    setFixedSize(TwipsToPixels(7095), TwipsToPixels(5475));
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(TwipsToPixels(120), TwipsToPixels(1080), TwipsToPixels(6855), TwipsToPixels(2175));
    CopyrightName = new QLabel(QStringLiteral("©"), Frame1);
    CopyrightName->setGeometry(TwipsToPixels(120), TwipsToPixels(360), TwipsToPixels(6615),
                               TwipsToPixels(735));
    CopyrightName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CopyrightEmail = new QLabel(Frame1);
    CopyrightEmail->setGeometry(TwipsToPixels(600), TwipsToPixels(1005), TwipsToPixels(2655),
                                TwipsToPixels(255));
    CopyrightWww = new QLabel(Frame1);
    CopyrightWww->setGeometry(TwipsToPixels(3480), TwipsToPixels(1005), TwipsToPixels(2655),
                              TwipsToPixels(255));
    CopyrightWww->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* link : {CopyrightEmail, CopyrightWww}) {
        link->setCursor(Qt::PointingHandCursor);
        QPalette pal = link->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
        link->setPalette(pal);
    }
    CopyrightHinweis = new QLabel(Frame1);
    CopyrightHinweis->setGeometry(TwipsToPixels(240), TwipsToPixels(1440), TwipsToPixels(6375),
                                  TwipsToPixels(615));
    CopyrightHinweis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CopyrightHinweis->setWordWrap(true);
    SysInfo = new QListWidget(this);
    SysInfo->setGeometry(TwipsToPixels(120), TwipsToPixels(3405), TwipsToPixels(6855), TwipsToPixels(1230));
    m_tabStops = new TabStopDelegate(SysInfo);
    m_tabStops->stop = SysInfo->fontMetrics().averageCharWidth() * 70 / 4;
    SysInfo->setItemDelegate(m_tabStops);
    befLizenz = new QPushButton(QStringLiteral("AGB..."), this);
    befLizenz->setToolTip(QStringLiteral("Allgemeine Geschäftsbedingungen zur Nutzung der Software"));
    befLizenz->setGeometry(TwipsToPixels(120), TwipsToPixels(4800), TwipsToPixels(2055), TwipsToPixels(495));
    befDebug = new QPushButton(QStringLiteral("Debug-Infos..."), this);
    befDebug->setToolTip(QStringLiteral("Infos zum internen Ablauf des Programms - dient der Fehlersuche"));
    befDebug->setGeometry(TwipsToPixels(2280), TwipsToPixels(4800), TwipsToPixels(2535), TwipsToPixels(495));
    befAbbrechen = new QPushButton(QStringLiteral("Ok"), this);
    befAbbrechen->setGeometry(TwipsToPixels(4920), TwipsToPixels(4800), TwipsToPixels(2055),
                              TwipsToPixels(495));

    connect(befAbbrechen, &QPushButton::clicked, this, &Info::befAbbrechen_Click);
    connect(befLizenz, &QPushButton::clicked, this, &Info::befLizenz_Click);
    connect(befDebug, &QPushButton::clicked, this, &Info::befDebug_Click);
    connect(SysInfo, &QListWidget::itemDoubleClicked, this, [this] { SysInfo_DblClick(); });
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
    Form_Load();
}

int Info::SysInfoTabStop() const {
    return m_tabStops->stop;
}

void Info::linksFit() {
    const int left = CopyrightEmail->x();
    const int right = CopyrightWww->geometry().right();
    const auto needed = [](const QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()) + 4; };
    // Both on their line: a smaller font where the two do not fit side by side.
    QFont font = CopyrightEmail->font();
    while (needed(CopyrightEmail) + needed(CopyrightWww) > right - left + 1 && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        CopyrightEmail->setFont(font);
        CopyrightWww->setFont(font);
    }
    const int email = needed(CopyrightEmail);
    if (CopyrightEmail->width() < email) CopyrightEmail->resize(email, CopyrightEmail->height());
    const int www = needed(CopyrightWww);
    if (CopyrightWww->width() < www)
        CopyrightWww->setGeometry(right - www + 1, CopyrightWww->y(), www, CopyrightWww->height());
}

void Info::SysInfoAdd(const QString& label, const QString& value) {
    SysInfo->addItem(label + u'\t' + value);
    const int labelWidth = SysInfo->fontMetrics().horizontalAdvance(label + u' ');
    if (m_tabStops->stop < labelWidth) m_tabStops->stop = labelWidth;
}

void Info::Form_Load() {
    StepRunner run(QStringLiteral("Info.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        setWindowTitle(QStringLiteral("Infos über ") + applicationTitle() + QStringLiteral(" · Version ") +
                       VersionText);
    });
    run.step(3, [&] { CopyrightName->setText(CopyrightLineFormat(MakerNotice())); });
    run.step(4, [&] {
        CopyrightEmail->setText(u' ' + MakerEmailAddress());
        CopyrightWww->setText(MakerWebAddress() + u' ');
        linksFit();
    });
    run.step(5, [&] { CopyrightHinweis->setText(QStringLiteral("Doppelklick: Anwender-Statistik")); });
    run.step(6, [&] {
        const QString computer = qEnvironmentVariable("COMPUTERNAME", QSysInfo::machineHostName());
        SysInfoAdd(QStringLiteral("Computer"), ProperCase(computer));
    });
    run.step(6, [&] { SysInfoAdd(QStringLiteral("Benutzername"), UserNameGet()); });
    run.step(6, [&] { SysInfoAdd(QStringLiteral("Programm-") + QStringLiteral("Version"), VersionText); });
    run.step(6, [&] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        if (!program.isFile()) return;
        double seconds = double(program.lastModified().secsTo(now()));
        SysInfoAdd(QStringLiteral("Programm vom"),
                   Format(program.lastModified().date(), QStringLiteral("dd.mm.yyyy")) +
                       QStringLiteral(" (Alter: ") + DurationText(seconds, 0) + u')');
    });
    // Folders are shown as the user knows them; what opens is the real path.
    run.step(6, [&] { SysInfoAdd(QStringLiteral("Programm-Ordner"), ProgramFolder()); });
    run.step(6, [&] { SysInfoAdd(QStringLiteral("Daten-Ordner"), DataFolder()); });
    run.step(6, [&] {
        SysInfoAdd(QStringLiteral("$:Einstellungen"),
                   paths::findCaseInsensitive(ConfigFolder(), QStringLiteral("Korvin.ini")));
    });
    run.step(6, [&] {
        for (const QString& memo : MemoFilesFind(DataFolder(), ProgramFolder()))
            SysInfoAdd(QStringLiteral("$:"), memo);
    });
    run.step(7, [&] {
        const QString log = folders().DebugLogPath;
        if (QFileInfo::exists(log))
            befDebug->setToolTip(QStringLiteral("Debug-Infos gespeichert unter »") + log +
                                 QStringLiteral("«..."));
    });
}

void Info::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    QFont f = font();
    const QFontMetricsF base(f);
    f.setPointSizeF(AboutNameFontSize(width() - TwipsToPixels(900), base.horizontalAdvance(kProgramName),
                                      f.pointSizeF()));
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double x = (width() - fm.horizontalAdvance(kProgramName)) / 2;
    const double y = (TwipsToPixels(kTopBandTwips) - fm.height()) / 2 + fm.ascent();
    p.setPen(QColor(102, 102, 102));
    p.drawText(QPointF(x, y), kProgramName);
    p.setPen(QColor(255, 153, 51));
    p.drawText(QPointF(x - 2, y - 2), kProgramName);
}

void Info::befAbbrechen_Click() {
    hide();
}

void Info::closeEvent(QCloseEvent* event) {
    event->ignore();
    befAbbrechen_Click();
}

void Info::reject() {
    befAbbrechen_Click();
}

void Info::befLizenz_Click() {
    TermsShow();
    befAbbrechen->setFocus();
}

void Info::befDebug_Click() {
    if (!DebugModeOn()) {
        DebugModeSet(true);
        DebugLog(QStringLiteral("clr"));
    }
    const QString log = folders().DebugLogPath;
    if (QFileInfo::exists(log))
        shell::openDocument(log);
    else
        MsgBox(log + QStringLiteral(" nicht gefunden."), vbCritical, QStringLiteral("Debug"));
}

void Info::CopyrightEmail_Click() {
    MailSend(MakerEmailAddress(), QStringLiteral("Korvins-Verzalen V") + VersionText, QString(), false,
             QString(), QString(), QString(), QString(), false);
}

void Info::CopyrightWww_Click() {
    HomepageOpen(QStringLiteral("home"));
}

void Info::CopyrightHinweis_DblClick() {
    MsgBox(UsageStatisticsText(0), vbInformation,
           applicationTitle() + QStringLiteral(", Anwender-Statistik"));
}

void Info::SysInfo_DblClick() {
    QListWidgetItem* item = SysInfo->currentItem();
    if (!item) return;
    QString line = item->text();
    if (line.startsWith(QStringLiteral("$:"))) {
        line = line.mid(line.indexOf(u'\t') + 1);
        if (QFileInfo(line).isFile() && shell::refusalReason(line).isEmpty()) {
            shell::openDocument(line);
            return;
        }
    }
    MsgBox(line.replace(u'\t', QStringLiteral("\r\n")), vbInformation, windowTitle());
}

bool Info::Form_KeyPress(int keyAscii) {
    if (keyAscii == 32 || keyAscii == 27 || keyAscii == 13) {
        befAbbrechen_Click();
        return true;
    }
    if (keyAscii != '@') return false;
    const QString answer = InputBox(QStringLiteral("Legen Sie ein neues Format für das Hauptfenster fest."),
                                    QStringLiteral("Größe des Hauptfensters"), QStringLiteral("720x540"));
    const auto size = MainWindowSizeFromAnswer(answer);
    if (!size || !Main::exists()) return true;
    Main& main = Main::instance();
    main.resize(TwipsToPixels(size->width()), TwipsToPixels(size->height()));
    main.update();
    if (QScreen* screen = main.screen()) {
        const QRect area = screen->geometry();
        main.move(area.x() + (area.width() - main.frameGeometry().width()) / 2,
                  area.y() + (area.height() - main.frameGeometry().height()) / 2);
    }
    befAbbrechen_Click();
    return true;
}

bool Info::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        int ascii = text.size() == 1 ? text.at(0).unicode() : 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            ascii = 13;
        else if (key->key() == Qt::Key_Escape)
            ascii = 27;
        if (ascii && Form_KeyPress(ascii)) return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == CopyrightEmail) {
            CopyrightEmail_Click();
            return true;
        }
        if (watched == CopyrightWww) {
            CopyrightWww_Click();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == CopyrightHinweis) {
        CopyrightHinweis_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Info::showModalBox() {
    showModal(this);
}
