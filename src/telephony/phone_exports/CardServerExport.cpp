// The list for the card server of the D2 network: for every marked address
// one line per number, "<plus form> TAB <name and type> TAB <position>".
#include "env/Folders.h"
#include "exchange/ListExportProgress.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "telephony/phone_exports/PhoneExportFormats.h"
#include "telephony/phone_exports/PhoneExportFrame.h"

#include <array>

namespace {

const QString kTitle = QStringLiteral("D2-CardServer-V1.0-Liste exportieren");

const std::array<PhoneNumberField, 5> kFields{{{FieldPhone, "-F"},
                                               {FieldPhone2, "-2"},
                                               {FieldMobile, "-M"},
                                               {FieldMobile2, "-M"},
                                               {FieldDataPhone, "-X"}}};

class CardServerExport : public PhoneExportFormat {
public:
    QString menuEntry() const override { return QStringLiteral("mnuExportD2CardServer"); }
    void run() override;
};

void CardServerExport::run() {
    const PhoneExportJob job{kTitle,
                             QString(),
                             QString(),
                             QStringLiteral("D2CardServerKennung"),
                             QStringLiteral("D2CardServerLast"),
                             QStringLiteral("Export_D2Liste"),
                             DataFolder() + QStringLiteral("/ExpD2Card.txt"),
                             292};
    QString marker;
    QString file;
    if (!PhoneExportMarkerAndFileAsk(job, marker, file)) return;

    AddressWindow& window = addressWindow();
    StepRunner steps(QStringLiteral("Es ist ein Fehler aufgetreten. ") + kTitle);
    QStringList lines;
    bool written = false;
    {
        ExportBusy busy(window, QStringLiteral("D2-ACardServer-Liste exportieren..."));
        steps.step(5, [&] {
            const RecordList& list = window.Liste();
            int counter = 200;
            for (int k = 0; k < list.ListCount(); ++k) {
                ExportProgressStep([&window](int p) { window.progress(p); }, k, list.ListCount());
                const RecordFieldArray f = RecordLineSplit(list.List(k));
                if (!PhoneExportMarkerMatch(f[FieldUser], marker, QString())) continue;
                const QString name = PhoneExportName(f);
                const int slot = MarkerSlotNumber(f[FieldUser], 2);
                for (size_t p = 0; p < kFields.size(); ++p) {
                    const QString number = PhoneNumberPlusForm(f[kFields[p].field]);
                    if (number.isEmpty()) continue;
                    ++counter;
                    const int position = slot > 0 ? (p == 0 ? slot : slot + 50) : counter;
                    lines << number + u'\t' + name.left(12) + QString::fromUtf8(kFields[p].typeText) + u'\t' +
                                 u' ' + QString::number(position) + u' ';
                }
            }
        });
        written = steps.step(6, [&] { textfile::writeLines(file, lines); });
    }
    if (!written || steps.left()) return;
    PhoneExportKeysStore(job, file);
    PhoneExportResultMessage(kTitle, int(lines.size()), file);
}

} // namespace

std::unique_ptr<PhoneExportFormat> CardServerExportMake() {
    return std::make_unique<CardServerExport>();
}
