/*
 * Pins down the rules from an address to a dialled number, mostly as tables of input and expected
 * result. Form stands in for the address window and feeds DialNumbersGather through callbacks; the
 * other tests call the rule functions directly with the texts of the boxes. They cover the
 * filtering of a number, the choice of a dial path and its device, and the modem or outside
 * command that results. Non-ASCII texts depend on this source being read as UTF-8.
 */
#include "telephony/dialling/DialRules.h"

#include <gtest/gtest.h>

#include "support/PrintQString.h"

#include <map>

namespace {

// The boxes of an address as the window shows them.
struct Form {
    // The defaults are no selected remarks, the focus in box 1 and no call-by-call prefix, so a
    // row names just what differs.
    Form(std::map<int, QString> b, QString selection = {}, int focus = 1, QString prefix = {})
        : boxes(std::move(b)), remarksSelection(std::move(selection)), active(focus),
          callByCall(std::move(prefix)) {}
    std::map<int, QString> boxes;
    QString remarksSelection;
    int active = 1;
    QString callByCall;
    // Hands the boxes over as callbacks. A box that a row leaves out reads as empty, and the
    // call-by-call callback gives the same prefix whatever number it is asked about.
    DialChoice gather() const {
        return DialNumbersGather(
            [this](int n) {
                const auto it = boxes.find(n);
                return it == boxes.end() ? QString() : it->second;
            },
            [](int n) {
                // at() throws for a box without a caption here, so a rule that starts to offer
                // another box fails the test instead of passing with an empty caption.
                static const std::map<int, QString> captions{
                    {7, "Telefon"},       {8, "Telefax"},    {11, "Bemerkung"},      {12, "Mobiltelefon"},
                    {13, "Datentelefon"}, {24, "Telefon 2"}, {25, "Mobiltelefon 2"}, {1, "Nachname"}};
                return captions.at(n);
            },
            remarksSelection, active, [this](const QString&) { return callByCall; });
    }
};

// The entries are the numbers with their captions, followed by the preselected text once more
// without a caption; that is why the last entry equals the preselection in these rows.
TEST(DialNumbers, EntriesAndPreselection) {
    struct Case {
        const char* what;
        Form form;
        QStringList entries;
        QString preselected;
    };
    // A mobile box with the focus wins over the phone, but a fax box does so only when the phone
    // is empty. A text too short for an entry can still be preselected, as "12" shows. The
    // selected remarks are trimmed and replace the full text of box 11. The entries follow the
    // boxes 7, 24, 12, 25, 8, 13, not their numeric order.
    const Case cases[] = {
        {"surname had the focus",
         {{{1, "Meier"}, {7, "030 123456"}, {12, "0170 1234567"}}},
         {"030 123456 ; Telefon", "0170 1234567 ; Mobiltelefon", "030 123456"},
         "030 123456"},
        {"mobile had the focus",
         {{{7, "030 123456"}, {12, "0170 1234567"}}, {}, 12},
         {"030 123456 ; Telefon", "0170 1234567 ; Mobiltelefon", "0170 1234567"},
         "0170 1234567"},
        {"fax had the focus, no phone",
         {{{8, "030 999"}}, {}, 8},
         {"030 999 ; Telefax", "030 999"},
         "030 999"},
        {"fax had the focus, phone set",
         {{{7, "030 1"}, {8, "030 999"}}, {}, 8},
         {"030 1 ; Telefon", "030 999 ; Telefax", "030 1"},
         "030 1"},
        {"surname had the focus, no phone", {{{1, "Meier"}}, {}, 1}, {"Meier"}, "Meier"},
        {"two characters are no number, three are",
         {{{7, "12"}, {24, "123"}}, {}, 1},
         {"123 ; Telefon 2", "12"},
         "12"},
        {"selected remarks",
         {{{7, "030 1"}, {11, "Büro 040 77 privat"}}, " 040 77 ", 1},
         {"030 1 ; Telefon", "040 77 ; Bemerkung", "030 1"},
         "030 1"},
        {"call-by-call on the preselected text only",
         {{{7, "030 123456"}}, {}, 1, "01019"},
         {"030 123456 ; Telefon", "01019  030 123456"},
         "01019  030 123456"},
        {"order of the fields",
         {{{7, "1 1"}, {8, "8 8"}, {12, "3 3"}, {13, "6 6"}, {24, "2 2"}, {25, "4 4"}}, {}, 1},
         {"1 1 ; Telefon", "2 2 ; Telefon 2", "3 3 ; Mobiltelefon", "4 4 ; Mobiltelefon 2", "8 8 ; Telefax",
          "6 6 ; Datentelefon", "1 1"},
         "1 1"},
    };
    for (const Case& c : cases) {
        const DialChoice got = c.form.gather();
        EXPECT_EQ(got.entries, c.entries) << c.what;
        EXPECT_EQ(got.preselected, c.preselected) << c.what;
    }
}

// Some letters survive the default filter as capitals, so "privat" leaves "A" and "0800 fon"
// leaves "0800F". The caption must be cut off before filtering: otherwise " ; Telefon" would add
// "EEF" to the number. The characters * and # stay, which keeps "*31#0301" whole.
TEST(DialNumbers, FilteredNumber) {
    struct Case {
        const char* box;
        const char* number;
    };
    const Case cases[] = {{"030/123-456", "030123456"},
                          {"0800 fon", "0800F"},
                          {"030 123456 ; Telefon", "030123456"},
                          {"01019  030 123456", "01019030123456"},
                          {"Meier", "EE"},
                          {"privat", "A"},
                          {"*31#0301", "*31#0301"}};
    for (const Case& c : cases)
        EXPECT_EQ(DialNumberFiltered(QString::fromUtf8(c.box), kDialFilterDefault),
                  QString::fromUtf8(c.number))
            << c.box;
}

// The name of the Windows dialler is matched with its case; the lower-case spelling falls to the
// modem path, as a port name does.
TEST(DialPaths, SelectionDevicesAndCommands) {
    EXPECT_EQ(DialPathSelect("Windows-Wählhilfe"), DialPath::WindowsDialler);
    EXPECT_EQ(DialPathSelect("windows-wählhilfe"), DialPath::Modem);
    EXPECT_EQ(DialPathSelect("TipKom 195 (Tiptel 195)"), DialPath::TipKom);
    EXPECT_EQ(DialPathSelect("Externe Wählhilfe"), DialPath::Outside);
    EXPECT_EQ(DialPathSelect("Externe Telfonwählhilfe (Waehler)"), DialPath::Outside);
    EXPECT_EQ(DialPathSelect("COM2"), DialPath::Modem);
    EXPECT_EQ(DialPathSelect("/dev/pts/3"), DialPath::Modem);

    // COM ports count from 1 and ttyS devices from 0, so COM12 is /dev/ttyS11 and COM0 has no
    // device. The COM name is taken in either case, a /dev path is passed on unchanged, and an
    // empty result means no serial device.
    const std::pair<const char*, const char*> devices[] = {
        {"COM1", "/dev/ttyS0"}, {"COM2", "/dev/ttyS1"},
        {"com3", "/dev/ttyS2"}, {"COM12", "/dev/ttyS11"},
        {"COM0", ""},           {"COM", ""},
        {"COMx", ""},           {"/dev/pts/7", "/dev/pts/7"},
        {"Modem", ""}};
    for (const auto& [path, device] : devices)
        EXPECT_EQ(DialSerialDevice(QString::fromUtf8(path)), QString::fromUtf8(device)) << path;

    // The text from the semicolon on is a remark and must not reach the modem. The command then
    // adds a semicolon of its own after the number, which in the AT command set returns the modem
    // to command mode after dialling, so that ATH0 can follow.
    EXPECT_EQ(DialPrefix("AT X3 DT0, ; Tonwahl mit einer 0 fürs Amt"), "AT X3 DT0,");
    EXPECT_EQ(DialPrefix("  AT DT  "), "AT DT");
    EXPECT_EQ(DialPrefix(""), "");
    EXPECT_EQ(DialModemCommand("AT X3 DT0,", "030123456"), QByteArray("AT X3 DT0,030123456;\r"));
    EXPECT_EQ(DialModemHangUp(), QByteArray("ATH0\r"));
}

TEST(DialPaths, EntriesOfTheBoxes) {
    // The outside dialler is listed even without a program, with empty brackets; the TipKom entry
    // needs one. The brackets show the program's name without folder, extension and arguments, and
    // a found COM1 is not listed twice.
    EXPECT_EQ(DialPathEntries({}, {}),
              (QStringList{"COM1", "COM2", "COM3", "COM4", "Externe Telfonwählhilfe ()"}));
    EXPECT_EQ(
        DialPathEntries("tipkom.exe", "C:\\Tools\\Waehler.exe /dial {Nummer}", {"/dev/ttyUSB0", "COM1"}),
        (QStringList{"COM1", "COM2", "COM3", "COM4", "TipKom 195 (Tiptel 195)",
                     "Externe Telfonwählhilfe (Waehler)", "/dev/ttyUSB0"}));
    const QStringList commands = DialCommandEntries();
    // An ASSERT, because the indexes below would run past a shorter list.
    ASSERT_EQ(commands.size(), 7);
    EXPECT_TRUE(commands[2].isEmpty());
    EXPECT_TRUE(commands[5].isEmpty());
    EXPECT_EQ(commands[3], "AT X3 DT0, ; Tonwahl mit einer 0 fürs Amt");
}

TEST(DialTexts, LogWindowsKeysAndWaits) {
    EXPECT_EQ(DialLogText("030 123456 ; Telefon", "COM2"), "Nr: 030 123456 ; Telefon / Adapter: COM2");
    // A modem command is no prefix for the dialler; "0," is.
    EXPECT_EQ(DialWindowsKeys("0,", "030123456", kDialFilterDefault), "0,030123456");
    EXPECT_EQ(DialWindowsKeys(" at dt ; Tonwahl", "030123456", kDialFilterDefault), "030123456");
    EXPECT_EQ(DialWindowsKeys("", "030123456", kDialFilterDefault), "030123456");
    // Leading digits count and a unit after them is ignored; a text without digits means no wait.
    EXPECT_EQ(DialWaitMs(""), 0.0);
    EXPECT_EQ(DialWaitMs("500"), 500.0);
    EXPECT_EQ(DialWaitMs("250 ms"), 250.0);
    EXPECT_EQ(DialWaitMs("lang"), 0.0);
}

TEST(DialTexts, OutsideCommandKeepsEveryValueInItsArgument) {
    // The placeholder is found in either case, also inside a longer argument. Quotes hold a path
    // with a space together and are themselves removed.
    EXPECT_EQ(DialOutsideCommand("/opt/waehler --dial {Nummer}", "030123456", QString()),
              (QStringList{"/opt/waehler", "--dial", "030123456"}));
    EXPECT_EQ(DialOutsideCommand("'/opt/mein waehler' \"--to={nummer}\"", "0301", QString()),
              (QStringList{"/opt/mein waehler", "--to=0301"}));
}

} // namespace
