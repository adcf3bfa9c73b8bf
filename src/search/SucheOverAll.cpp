/*
 * Runs one text through the ticked sources of a modal window and lists the hits. Form_Load builds
 * m_sources once per window, and the check list stores positions in it, so the vector must keep
 * its order while the list is in use. befOk_Click makes a matcher from the text and hands it to
 * SearchSourceRun together with TrefferAdd as the sink, which stores a record row beside the hit's
 * text. ListeTreffer_DblClick reads that row back to choose between a jump in the main list and a
 * message. m_running blocks a second start while events are processed in mid-search.
 */
#include "search/SucheOverAll.h"

#include "common/FilePaths.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/TokenList.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/DataFilePath.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "records/WindowMenu.h"
#include "search/SearchAllRun.h"
#include "services/WildcardCheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// TrefferAdd compares with "greater than": at a count of 32000 one more hit is added, at 32001 the
// next is refused.
constexpr int kHitLimit = 32000;
// Holds a source's position in m_sources; its code is then read from the entry there.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kRecordRole = Qt::UserRole + 1;

QString webPage() {
    return SearchWebPage(IniReadInit({}, {}, QStringLiteral("SucheOverAllWeb"),
                                     QStringLiteral("https://www.google.de/search?q=")));
}

// Entry n of the result belongs to menu entry n. A file that is gone leaves an empty string in its
// place, so later entries keep their number: with the second of three files missing the result is
// path, empty, path.
QStringList recentFiles() {
    QStringList files;
    // The entries of the recent-files menu; six where the window has no menu.
    const WindowMenu* menu = addressWindow().menu();
    const bool listed = menu && menu->exists(QStringLiteral("mnuZuletzt"), 0);
    for (int n = 0; n < 100; ++n) {
        // With a menu the first number that does not exist ends the loop, at the latest after 100
        // entries. Without a menu, or without its entry 0, the numbers 0 to 5 are read.
        if (listed ? !menu->exists(QStringLiteral("mnuZuletzt"), n) : n > 5) break;
        const QString path =
            paths::fromStored(IniRead({}, {}, QStringLiteral("MnuZuletzt") + QString::number(n)));
        files << (FileExists(path) ? path : QString());
    }
    return files;
}

// Empty when no base folder is set or the mail folder holds no files. A folder that does not exist
// lists no files and gives the same result.
QString mailFolder() {
    const QString base = IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"));
    if (base.isEmpty()) return {};
    const QString folder = paths::fromStored(base) + QStringLiteral("/Post/eMail-Eingang");
    return QDir(folder).entryList(QDir::Files).isEmpty() ? QString() : folder;
}

} // namespace

SucheOverAll::SucheOverAll(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SucheOverAll"));
    setWindowTitle(QStringLiteral(" Was könnte das sein?"));
    auto* layout = new QVBoxLayout(this);
    auto* frame2 = new QGroupBox(QStringLiteral("Suche nach..."), this);
    auto* f2 = new QVBoxLayout(frame2);
    txtSucheOverAll = new QComboBox(frame2);
    txtSucheOverAll->setEditable(true);
    txtSucheOverAll->setInsertPolicy(QComboBox::NoInsert);
    txtSucheOverAll->setToolTip(
        QStringLiteral("Tragen Sie hier den gesuchten Text ein. Platzhalter ? und * sind erlaubt."));
    f2->addWidget(txtSucheOverAll);
    layout->addWidget(frame2);
    auto* frame1 = new QGroupBox(QStringLiteral("Suche in..."), this);
    auto* f1 = new QVBoxLayout(frame1);
    lstSucheNach = new QListWidget(frame1);
    f1->addWidget(lstSucheNach);
    layout->addWidget(frame1);
    auto* frame3 = new QGroupBox(QStringLiteral("Suchoptionen"), this);
    auto* f3 = new QVBoxLayout(frame3);
    chkOptOhneSonder = new QCheckBox(QStringLiteral("Suche ohne Sonderzeichen"), frame3);
    chkOptOhneSonder->setChecked(true);
    chkOptOhneSonder->setToolTip(QStringLiteral("Findet z. B. auch Telefonnummern mit Trennzeichen"));
    f3->addWidget(chkOptOhneSonder);
    layout->addWidget(frame3);
    ListeTreffer = new QListWidget(this);
    layout->addWidget(ListeTreffer, 1);
    connect(ListeTreffer, &QListWidget::itemDoubleClicked, this, [this] { ListeTreffer_DblClick(); });
    auto* buttons = new QHBoxLayout;
    befOk = new QPushButton(QStringLiteral("&Suche"), this);
    // Enter starts the search. The close button gives up autoDefault, as it would otherwise take
    // over Enter while it has the focus.
    befOk->setDefault(true);
    befAbbrechen = new QPushButton(QStringLiteral("&Schließen"), this);
    befAbbrechen->setAutoDefault(false);
    connect(befOk, &QPushButton::clicked, this, &SucheOverAll::befOk_Click);
    connect(befAbbrechen, &QPushButton::clicked, this, &SucheOverAll::befAbbrechen_Click);
    buttons->addWidget(befOk);
    buttons->addWidget(befAbbrechen);
    layout->addLayout(buttons);
    // The size has to be set before Form_Load, which centres the window by its width() and
    // height().
    resize(640, 560);
    Form_Load();
}

void SucheOverAll::Form_Load() {
    AddressWindow& window = addressWindow();
    if (QWidget* main = window.widget()) {
        setWindowIcon(main->windowIcon());
        const QRect m = main->geometry();
        // A main window at left 100 with a width of 1000 puts this 640 wide window at 100 + 360 /
        // 2 = 280.
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
    }
    SearchSourcesInput in;
    in.dataFolder = DataFolder();
    in.backupHasFiles = !QDir(DataFolder() + QStringLiteral("/Datensicherung"))
                             .entryList({QStringLiteral("*.dat")}, QDir::Files)
                             .isEmpty();
    in.recentFiles = recentFiles();
    in.webHost = SearchWebHost(webPage());
    in.backOffice = FileSettingRead(QStringLiteral("Shareware")) == u"1";
    in.mailFolder = in.backOffice ? mailFolder() : QString();
    m_sources = SearchSourcesList(in);
    lstSucheNach->clear();
    for (size_t i = 0; i < m_sources.size(); ++i) {
        auto* item = new QListWidgetItem(m_sources[i].caption, lstSucheNach);
        item->setData(kCodeRole, int(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_sources[i].checked ? Qt::Checked : Qt::Unchecked);
    }
    lstSucheNach->setCurrentRow(-1);
    // The words of the current address to choose from.
    QStringList words;
    for (int i = 0; i < FieldCount; ++i) {
        const TextBox& box = window.Feld(i);
        if (box.isHidden() || box.MultiLine()) continue;
        // The words are counted from 1 in TokenList and are copied out before the next field is
        // split.
        const int n = TokensSplit(box.Text(), QStringLiteral(" "));
        for (int t = 1; t <= n; ++t)
            words << TokenList[size_t(t)];
    }
    // Sorting brings equal words side by side, which ListSortedDuplicatesRemove below relies on.
    std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    txtSucheOverAll->clear();
    txtSucheOverAll->addItems(words);
    ComboBoxControl combo(*txtSucheOverAll);
    ListSortedDuplicatesRemove(combo);
    // Filling an empty combo box makes its first entry current. Clearing the edit text lets the
    // window open with an empty search field while the words stay in the drop-down list.
    txtSucheOverAll->setEditText(QString());
}

bool SucheOverAll::TrefferAdd(const QString& heading, const QString& text, int record) {
    if (ListeTreffer->count() > kHitLimit) return false;
    auto* item = new QListWidgetItem(heading + u'\t' + SearchHitText(text), ListeTreffer);
    item->setData(kRecordRole, record);
    ListeTreffer->setToolTip(Format(double(ListeTreffer->count()), QStringLiteral("#,##0")) +
                             QStringLiteral(" Treffer - Doppelklick für mehr Infos"));
    ListeTreffer->setCurrentItem(item);
    // Events are processed after hits 1, 51, 101 and so on, so the window stays painted without
    // the cost at every hit. Clicks get through here as well.
    if (ListeTreffer->count() % 50 == 1) QCoreApplication::processEvents();
    return true;
}

void SucheOverAll::befOk_Click() {
    const QString t = Trim(txtSucheOverAll->currentText());
    if (t.isEmpty() || m_running) return;
    const SearchMatcher matcher(t, chkOptOhneSonder->isChecked());
    // Checked before the old hits are cleared: a refused pattern leaves the result of the last
    // search in place.
    if (!LikePatternCheck(matcher.pattern(), windowTitle().trimmed())) return;
    m_running = true;
    WaitCursor hourglass;
    ListeTreffer->clear();
    ListeTreffer->setToolTip(QString());
    QCoreApplication::processEvents();
    SearchRunContext context;
    context.dataFolder = DataFolder();
    context.openFile = DataFilePath;
    context.records = addressWindow().Liste().items();
    QStringList unreadable;
    const auto sink = [this](const QString& heading, const QString& text, int record) {
        return TrefferAdd(heading, text, record);
    };
    for (int row = 0; row < lstSucheNach->count(); ++row) {
        // The current row moves along with the run, unticked sources included, to show its
        // progress. repaint() draws it at once instead of waiting for the next processing of
        // events.
        lstSucheNach->setCurrentRow(row);
        lstSucheNach->repaint();
        QListWidgetItem* item = lstSucheNach->item(row);
        if (item->checkState() != Qt::Checked) continue;
        const SearchSource& source = m_sources[size_t(item->data(kCodeRole).toInt())];
        // The web search opens a page and adds nothing to the hit list. It gets the trimmed text
        // as typed, not the matcher's pattern.
        if (source.code == 4) {
            shell::openUrl(SearchWebAddress(webPage(), t).toString(QUrl::FullyEncoded));
            continue;
        }
        // False ends the whole run: sources further down, a ticked web search among them, are not
        // visited.
        if (!SearchSourceRun(source, matcher, context, sink, unreadable)) break;
    }
    lstSucheNach->setCurrentRow(-1);
    m_running = false;
    if (!unreadable.isEmpty())
        MsgBox(QStringLiteral("Diese Dateien konnten nicht gelesen werden und wurden übergangen:\r\n\r\n") +
                   unreadable.join(QStringLiteral("\r\n")),
               vbExclamation, windowTitle().trimmed());
}

void SucheOverAll::ListeTreffer_DblClick() {
    QListWidgetItem* item = ListeTreffer->currentItem();
    if (!item) return;
    const int record = item->data(kRecordRole).toInt();
    RecordList& list = addressWindow().Liste();
    if (record >= 0) {
        // The row dates from the time of the search, so it is compared with the present length of
        // the list; a row past the end does nothing.
        if (record < list.ListCount()) list.setListIndex(record);
        return;
    }
    MsgBox(SearchHitMessage(item->text()), vbInformation,
           QStringLiteral("Was könnte '") + Trim(txtSucheOverAll->currentText()) + QStringLiteral("' sein?"));
}

void SucheOverAll::befAbbrechen_Click() {
    hide();
}

void SucheOverAll::reject() {
    befAbbrechen_Click();
}

void SucheOverAll::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the window itself, so the close box takes the same
    // path through hide() as the button and Esc.
    event->ignore();
    befAbbrechen_Click();
}

void mnuSucheOverAll_Click() {
    // A new window for each call reads the sources and the words of the current address afresh.
    // The unique_ptr destroys it at the end of the function; the parent then drops it from its
    // children, so it is not deleted twice.
    auto window = std::make_unique<SucheOverAll>(addressWindow().widget());
    showModal(window.get());
    QCoreApplication::processEvents();
}
