#include "services/LinkKind.h"
#include "support/TestEnv.h"

#include <QFile>

using LinkKindTest = VerzalenTest;

TEST_F(LinkKindTest, KindsFromTheText) {
    const QString file = dir() + QStringLiteral("/Brief.txt");
    const QString program = dir() + QStringLiteral("/werkzeug");
    const QString programWithBlank = dir() + QStringLiteral("/mein werkzeug");
    for (const QString& path : {file, program, programWithBlank}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    for (const QString& path : {program, programWithBlank})
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const struct {
        QString text;
        int kind;
    } cases[] = {
        {"www.abcd", LinkKindWeb},
        {"www.abc", 0},
        {"www2.abcd", LinkKindWeb},
        {"www2.abc", 0},
        {"http://a.de/xyz", 0},
        {"http://a.de/wxyz", LinkKindWeb},
        {"https://a.de/xyz", 0},
        {"https://a.de/wxyz", LinkKindWeb},
        {"FTP://a.de/wxyz", 0},
        {"FTP://a.de/vwxyz", LinkKindWeb},
        {"Siehe www.example.de bitte", LinkKindWeb},
        {"anna@www.example.de", LinkKindEMail | LinkKindWeb},
        {"  Anna@Example.de  ", LinkKindEMail},
        {"a@b", 0},
        {"14.03.2026", LinkKindDate},
        {"1.3.26", LinkKindDate},
        {"1.3.2", 0},
        {"31.02.2024", 0},
        {file, LinkKindFile},
        {program, LinkKindFile},
        {program + QStringLiteral(" --hilfe"), LinkKindProgram},
        {file + QStringLiteral(" --hilfe"), 0},
        {programWithBlank + QStringLiteral(" --hilfe"), 0},
        {dir() + QStringLiteral("/fehlt.txt"), 0},
        {"javascript:alert(1)", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkKindGet(c.text), c.kind) << c.text.toStdString();
}
