// The phone books of the S25 and S35 phones as CSV files for their explorer
// programs: "NR,NAME,TELNUM", then the sorted entries with running numbers.
// The twins differ only in the values of their variant.
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "exchange/ListExportProgress.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "telephony/phone_exports/PhoneExportFormats.h"
#include "telephony/phone_exports/PhoneExportFrame.h"

#include <vector>

namespace {

constexpr int kCapacity = 100;

struct ExplorerVariant {
    QString menuEntry;
    QString title;
    QString keyPrefix; // "S25Explor" -> S25ExplorKennung, ...Last, ...File
    std::vector<PhoneNumberField> fields;
    QString capacityHead;
    bool twoFiles;
};

const ExplorerVariant kS25{QStringLiteral("mnuExportS25Explor"),
                           QStringLiteral("S25-Explorer-Liste exportieren"),
                           QStringLiteral("S25Explor"),
                           {{FieldPhone, "-F"}, {FieldDataPhone, "-2"}, {FieldMobile, "-M"}},
                           QStringLiteral("Das S25 kann leider nur "),
                           false};
const ExplorerVariant kS35{QStringLiteral("mnuExportS35Explor"),
                           QStringLiteral("S35-Explorer-Liste exportieren"),
                           QStringLiteral("S35Explor"),
                           {{FieldPhone, ""},
                            {FieldPhone2, " -2"},
                            {FieldMobile, " -M"},
                            {FieldMobile2, " -N"},
                            {FieldDataPhone, " -X"}},
                           QStringLiteral("Das S35 kann nur "),
                           true};

// The S25 pads with blanks to 16 characters; the S35 cuts to 17 and trims.
QString nameText(const ExplorerVariant& v, const QString& base, const QString& typeText, bool flagged) {
    if (!v.twoFiles) {
        const QString t = flagged ? typeText + u'!' : typeText;
        return (base + QString(16, u' ')).left(16 - int(t.size())) + t;
    }
    const QString t = flagged ? u' ' + typeText + u'!' : typeText;
    return Trim(base.left(17 - int(t.size())) + Trim(t));
}

QStringList csvLines(const QList<PhoneEntry>& entries, int group) {
    QStringList lines{QStringLiteral("NR,NAME,TELNUM")};
    int n = 0;
    for (const PhoneEntry& e : entries)
        if (e.group == group) lines << QString::number(++n) + u',' + e.name + u',' + e.number;
    return lines;
}

class ExplorerExport : public PhoneExportFormat {
public:
    explicit ExplorerExport(const ExplorerVariant& variant) : v(variant) {}
    QString menuEntry() const override { return v.menuEntry; }
    void run() override;

private:
    const ExplorerVariant& v;
};

void ExplorerExport::run() {
    const PhoneExportJob job{v.title,
                             QString(),
                             QString(),
                             v.keyPrefix + QStringLiteral("Kennung"),
                             v.keyPrefix + QStringLiteral("Last"),
                             v.keyPrefix + QStringLiteral("File"),
                             DataFolder() + QStringLiteral("/Verzalen_Exp.csv"),
                             4005};
    QString marker;
    QString file;
    if (!PhoneExportMarkerAndFileAsk(job, marker, file)) return;
    const QString file2 = PathPart(file, 0) + PathPart(file, 1) + QStringLiteral("2.") + PathPart(file, 2);

    AddressWindow& window = addressWindow();
    StepRunner steps(QStringLiteral("Es ist ein Fehler beim ") + v.title + QStringLiteral(" aufgetreten. ") +
                     v.title);
    QList<PhoneEntry> entries;
    int counts[3] = {0, 0, 0};
    bool written = false;
    {
        ExportBusy busy(window, v.title + QStringLiteral("..."));
        steps.step(3, [&] {
            const RecordList& list = window.Liste();
            for (int k = 0; k < list.ListCount(); ++k) {
                ExportProgressStep([&window](int p) { window.progress(p); }, k, list.ListCount());
                const RecordFieldArray f = RecordLineSplit(list.List(k));
                const QString& user = f[FieldUser];
                if (!PhoneExportMarkerMatch(user, marker, QString())) continue;
                const QString base = ReplaceAll(PhoneExportName(f), QStringLiteral(","), QStringLiteral("-"));
                const bool flagged = PhoneExportMarkerMatch(user, marker, QStringLiteral("!"));
                const int group =
                    v.twoFiles && PhoneExportMarkerMatch(user, marker, QStringLiteral("2")) ? 2 : 1;
                for (const PhoneNumberField& nf : v.fields) {
                    const QString number = PhoneNumberPlusForm(f[nf.field]);
                    if (number.isEmpty()) continue;
                    if (counts[group] >= kCapacity) {
                        PhoneExportCapacityMessage(v.title, v.capacityHead, kCapacity, marker);
                        break;
                    }
                    ++counts[group];
                    entries.append(
                        {nameText(v, base, QString::fromUtf8(nf.typeText), flagged), u'\'' + number, group});
                }
            }
        });
        steps.step(4, [&] { PhoneEntriesSort(entries); });
        written = steps.step(5, [&] {
            textfile::writeLines(file, csvLines(entries, 1));
            if (v.twoFiles) textfile::writeLines(file2, csvLines(entries, 2));
        });
    }
    if (!written || steps.left()) return;
    PhoneExportKeysStore(job, file);
    if (!v.twoFiles) {
        PhoneExportResultMessage(v.title, counts[1], file);
        return;
    }
    MsgBox(MsgTextFormat(QString::number(counts[1]) + QStringLiteral(" plus ") + QString::number(counts[2]) +
                         QStringLiteral(" Nummern nach »") + file + QStringLiteral("« exportiert.")),
           vbInformation, v.title);
}

} // namespace

std::unique_ptr<PhoneExportFormat> ExplorerS25ExportMake() {
    return std::make_unique<ExplorerExport>(kS25);
}

std::unique_ptr<PhoneExportFormat> ExplorerS35ExportMake() {
    return std::make_unique<ExplorerExport>(kS35);
}
