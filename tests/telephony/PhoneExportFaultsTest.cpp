// Under failing file calls every phone export leaves each of its files with
// the old bytes or the new ones, never a part, and a file left old is told.
#include "../exchange/ExportFixture.h"
#include "PhoneExportCase.h"
#include "env/ErrorShow.h"
#include "env/RunState.h"
#include "platform/StepRunner.h"
#include "records/RecordsState.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "telephony/phone_exports/PhoneExportFormats.h"

namespace {

// Stands in an expected file before the run when the case brings no older content of its own, so
// that a cut or emptied file matches neither the old bytes nor the new ones.
const QByteArray kOld = "alt\r\n";

// The case's files go to the folder where calls fail; its settings stay in
// the data folder, whose writes do not count.
class PhoneExportUnderFaults : public ExportTest {
public:
    // runFixture is handed only the type, so the case name comes in through this static and must
    // be set before the call.
    static inline QString s_case;
    void TestBody() override {
        const QString target = faults::folder();
        const PhoneExportCase c = PhoneExportCase::load(s_case);
        for (auto it = c.data.begin(); it != c.data.end(); ++it) {
            const QByteArray bytes = QByteArray(it.value()).replace("<DATA>", cp1252::encode(target));
            if (c.expected.contains(it.key()))
                writeBytes(target + u'/' + it.key(), bytes);
            else
                writeFile(it.key(), bytes);
        }
        inifile::cacheDrop();
        installErrorShow();
        PhoneSystemExportIniPath = dir() + QStringLiteral("/Export_Tk-Anlage.ini");
        DataFileTitle = c.fileTitle;
        records(c.addresses);
        // What each expected file holds when the run starts. These bytes are written last, so the
        // comparison below is against what was really on disk.
        QMap<QString, QByteArray> old;
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            old[it.key()] = c.data.value(it.key(), kOld);
        for (auto it = old.begin(); it != old.end(); ++it)
            writeBytes(target + u'/' + it.key(), it.value());
        int prompts = 0;
        for (const auto& answer : c.answers) {
            if (answer) {
                ++prompts;
                // An answer with a dot is taken for a file name and led into the failing folder,
                // as d2.txt becomes target/d2.txt; a marker such as Mob goes in unchanged.
                dialogsScript().answerText(answer->contains(u'.') ? target + u'/' + *answer : *answer);
            } else {
                dialogsScript().answer(vbOK);
            }
        }
        // Spare answers for error dialogs, which the case's own script does not contain.
        for (int i = 0; i < 3; ++i)
            dialogsScript().answer(vbCancel);
        {
            // Armed lives only in this block, so the checks below read with it gone. The run's
            // result is not tested, since a failed export is a permitted end here.
            faults::Armed armed;
            PhoneExportRun(c.entry);
        }
        // Told: a message that is no prompt and not the success's own.
        bool told = false;
        for (const DialogCall& call : dialogsScript().calls())
            if (call.kind == QStringLiteral("MsgBox") && (call.text.contains(QStringLiteral("Fehler")) ||
                                                          call.text.contains(QStringLiteral("konnte nicht"))))
                told = true;
        // A file passes in two ways: old bytes with a message, or exactly the new bytes. A
        // half-written file is neither and fails the second comparison.
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
            const QByteArray got = readBytes(target + u'/' + it.key());
            if (got == old.value(it.key())) {
                EXPECT_TRUE(told) << qPrintable(it.key()) << " stayed old and nobody was told";
            } else {
                EXPECT_EQ(got, it.value())
                    << qPrintable(it.key()) << ": " << firstDifference(got, it.value());
            }
        }
        DataFileTitle.clear();
        dialogsScript().clear();
        setErrorHandler({});
    }
};

// The case name serves as folder name, as part of the child role's name and as test name, so it
// has to match its folder and be a valid C++ identifier.
#define PHONE_EXPORT_FAULTS(caseName)                                                                        \
    TEST_CHILD_ROLE(PhoneExportFaults_##caseName) {                                                          \
        PhoneExportUnderFaults::s_case = QStringLiteral(#caseName);                                          \
        return testenv::runFixture<PhoneExportUnderFaults>();                                                \
    }                                                                                                        \
    TEST(PhoneExportFaults, caseName) {                                                                      \
        EXPECT_GT(faults::countdown("PhoneExportFaults_" #caseName, {"all", "EIO", 1}), 0);                  \
    }

// Listed by hand: a new case folder needs its own line here, while the golden test finds its
// folders itself.
PHONE_EXPORT_FAULTS(call_monitor)
PHONE_EXPORT_FAULTS(card_server)
PHONE_EXPORT_FAULTS(explorer_s25)
PHONE_EXPORT_FAULTS(explorer_s35)
PHONE_EXPORT_FAULTS(phone_book_editor)
PHONE_EXPORT_FAULTS(phone_register)
PHONE_EXPORT_FAULTS(speed_dial)

} // namespace
