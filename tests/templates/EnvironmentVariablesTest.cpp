// Environment variables between percent signs, as the last step of the
// general variables and on their own.
#include "templates/EnvironmentVariables.h"
#include "../platform/ScopedEnv.h"
#include "support/PrintQString.h"
#include "templates/VariablesFixture.h"

#include <gtest/gtest.h>

class EnvironmentVariablesTest : public VariablesTest {
protected:
    ScopedEnv temp{"TEMP", std::nullopt};
    ScopedEnv tmp{"TMP", std::nullopt};
    ScopedEnv own{"VERZALEN_WERT", QByteArray("wert")};
    ScopedEnv mixed{"Verzalen_Gemischt", QByteArray("gemischt")};
    ScopedEnv missing{"NICHTDA", std::nullopt};
};

TEST_F(EnvironmentVariablesTest, PairsOfPercentSigns) {
    const struct {
        QString text;
        QString value;
    } cases[] = {
        {"%VERZALEN_WERT%", "wert"},
        {"x%verzalen_wert%y", "xwerty"},     // names ignore case
        {"%VERZALEN_GEMISCHT%", "gemischt"}, // so does the lookup
        {"a%NICHTDA%b", "ab"},               // no such variable
        {"50%%", "50"},                      // two in a row
        {"50% Rabatt", "50% Rabatt"},        // a single one
        {"10% bis 20%", "10% bis 20%"},      // blanks at the ends of the name
        {"% VERZALEN_WERT %", "% VERZALEN_WERT %"},
        {"%ERRORLEVEL%", "%ERRORLEVEL%"},                                       // for the command processor
        {"if %errorlevel% %VERZALEN_WERT%", "if %ERRORLEVEL% %VERZALEN_WERT%"}, // and it blocks the rest
        {"%TEMP%\\datei.txt", TempFolder() + "\\datei.txt"},
        {"%temp%|%Tmp%", TempFolder() + u'|' + TempFolder()},
        {"%VERZALEN_WERT%-%verzalen_wert%", "wert-wert"}, // every copy at once
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnvironmentVariablesExpand(c.text), c.value) << c.text.toStdString();
}

TEST_F(EnvironmentVariablesTest, EightVariablesAtMost) {
    std::vector<std::unique_ptr<ScopedEnv>> nine;
    QString text;
    static const char* const names[] = {"VZ_1", "VZ_2", "VZ_3", "VZ_4", "VZ_5",
                                        "VZ_6", "VZ_7", "VZ_8", "VZ_9"};
    for (int i = 0; i < 9; ++i) {
        nine.push_back(std::make_unique<ScopedEnv>(names[i], QByteArray::number(i + 1)));
        text += u'%' + QString::fromLatin1(names[i]) + u'%';
    }
    EXPECT_EQ(EnvironmentVariablesExpand(text), QStringLiteral("12345678%VZ_9%"));
}

TEST_F(EnvironmentVariablesTest, WindowsNamesOfThisSystemsValues) {
    ScopedEnv user{"USER", QByteArray("erika")};
    ScopedEnv userName{"USERNAME", std::nullopt};
    ScopedEnv home{"HOME", QByteArray("/home/erika")};
    ScopedEnv profile{"USERPROFILE", std::nullopt};
    ScopedEnv config{"XDG_CONFIG_HOME", QByteArray("/home/erika/.konfig")};
    ScopedEnv appData{"APPDATA", std::nullopt};
    EXPECT_EQ(EnvironmentVariablesExpand(QStringLiteral("%USERNAME%|%UserProfile%|%APPDATA%|%TMP%")),
              QStringLiteral("erika|/home/erika|/home/erika/.konfig|") + TempFolder());
    // A variable of that name wins over the alias.
    ScopedEnv set{"USERNAME", QByteArray("max")};
    EXPECT_EQ(EnvironmentVariablesExpand(QStringLiteral("%USERNAME%")), QStringLiteral("max"));
}

TEST_F(EnvironmentVariablesTest, LastStepOfTheGeneralVariables) {
    at(moment(2026, 3, 5));
    EXPECT_EQ(VariablesExpand(QStringLiteral("%VERZALEN_WERT%")), QStringLiteral("wert")); // no brace needed
    EXPECT_EQ(VariablesExpand(QStringLiteral("{jjjj}_%VERZALEN_WERT%_%NICHTDA%")),
              QStringLiteral("2026_wert_"));
    // A value is not searched again for braced names.
    ScopedEnv braced{"VERZALEN_KLAMMER", QByteArray("{datum}")};
    EXPECT_EQ(VariablesExpand(QStringLiteral("%VERZALEN_KLAMMER%")), QStringLiteral("{datum}"));
}
