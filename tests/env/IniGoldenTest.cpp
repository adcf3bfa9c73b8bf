// Walks tests/fixtures/ini: each folder runs its script on a copy of
// before.ini and compares the file with after.ini byte for byte.
#include "env/ini/Ini.h"
#include "support/HomeRedirect.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <QFile>

namespace {

// Lets a one-line script hold line breaks in its values. There is no escape for the backslash
// itself, so a value cannot contain a literal backslash followed by r or n.
QString unescape(QString s) {
    s.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    s.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return s;
}

// Runs while gtest registers the tests, before any fixture object exists, so it cannot use fixture
// members. Sorting by name keeps the test order stable.
std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    const QDir root(testenv::fixture(QStringLiteral("ini")));
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

} // namespace

class IniGolden : public ShellTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(IniGolden, ScriptGivesExpectedFile) {
    const QString caseDir = testenv::fixture(QStringLiteral("ini/") + QString::fromStdString(GetParam()));
    const QString file = dir() + QStringLiteral("/Probe.ini");
    const QByteArray before = readBytes(caseDir + "/before.ini");
    // Without a before.ini the script starts with no file at all, so its first write has to create
    // one.
    if (QFile::exists(caseDir + "/before.ini")) writeBytes(file, before);

    const QString script = caseDir + "/script.txt";
    ASSERT_TRUE(QFile::exists(script)) << script.toStdString();
    int lineNo = 0;
    // Only the line feed is split off: a script saved with CRLF would keep a carriage return at
    // the end of each line.
    for (const QString& line : QString::fromUtf8(readBytes(script)).split(u'\n')) {
        ++lineNo;
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        SCOPED_TRACE(QStringLiteral("script line %1: %2").arg(lineNo).arg(line).toStdString());
        const qsizetype blank = line.indexOf(u' ');
        const QString op = line.left(blank);
        QString rest = line.mid(blank + 1), expected;
        if (op != QLatin1String("write")) {
            // The last arrow counts, so a default may contain " =>" but an expected value may not.
            // In "read S|k|d => x" the arguments are S, k and d, and x is expected.
            const qsizetype arrow = rest.lastIndexOf(QStringLiteral(" =>"));
            ASSERT_GE(arrow, 0);
            expected = rest.mid(arrow + 3);
            // Just one blank belongs to the arrow; any further ones are part of the expected
            // value.
            if (expected.startsWith(u' ')) expected.remove(0, 1);
            rest = rest.left(arrow);
        }
        const QStringList args = rest.split(u'|');
        ASSERT_GE(args.size(), 2);
        // Fields after the second are joined again, so "write S|k|a|b" stores "a|b".
        const QString value = args.size() > 2 ? unescape(args.mid(2).join(u'|')) : QString();
        if (op == QLatin1String("write"))
            IniWrite(file, args[0], args[1], value);
        else if (op == QLatin1String("read"))
            EXPECT_EQ(IniRead(file, args[0], args[1], value), unescape(expected));
        else if (op == QLatin1String("length"))
            EXPECT_EQ(IniRead(file, args[0], args[1]).size(), expected.toInt());
        else
            FAIL() << "unknown operation";
    }

    // A case without after.ini expects the file to end up as it began.
    const QByteArray want =
        QFile::exists(caseDir + "/after.ini") ? readBytes(caseDir + "/after.ini") : before;
    const QByteArray got = readBytes(file);
    EXPECT_TRUE(got == want) << firstDifference(got, want);
}

// The folder name becomes the test name, so it must be unique and use only ASCII letters, digits
// and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Fixtures, IniGolden, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) { return info.param; });
