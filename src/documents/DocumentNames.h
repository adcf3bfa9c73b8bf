#pragma once
// The rules of the document dialog that need no window: the name pattern of a
// new document, the template name put into it, the counter section, the step
// of the counter, the kind of a template and the transfer form of a value.
#include <QString>

#include <array>

// The name pattern resolved for one address: "{Nr:0}".."{Nr:000000000}" the
// counter with at least that many digits, "{jj}" and "{jjjj}" the year, then
// the address placeholders and the general variables (what the address brings
// in stays as typed), made a file name: one blank for two, trimmed, without
// trailing "_". The template-name placeholders stay for the creation.
QString DocNameResolve(const QString& pattern, double counter, int year, const QString& recordLine);

// A template's file name without extension and without the leading "_", " ",
// "-", "+" and "." characters.
QString TemplateNameOf(const QString& templateFileName);
// "{VorlagenName}" and "{VorlagenName1}".."{VorlagenName9}" (any case) in
// `text` replaced by the template name and its first 1 to 9 characters.
QString TemplateNameReplace(const QString& text, const QString& templateName);

// The section that holds the counter: `stored` (the settings section's
// DocNummer) when it is a text that is not a positive number, else the
// settings section itself.
QString CounterSectionChoose(const QString& settingsSection, const QString& stored);

// DocSchritt as a step: 1 when outside 1 to 255.
int DocStepOf(const QString& stored);

// The kinds of templates: 1 office, 2 text, 3 mail.
enum TemplateKind { KindOffice = 1, KindText = 2, KindMail = 3 };
extern const std::array<const char*, 3> TemplateKindDefaults;
extern const std::array<const char*, 3> TemplateKindExplanations;
// A stored list of VorlagenTypen written anew: the list up to the first ";",
// trimmed (the default when empty), padded to 12 characters, " ; " and the
// explanation of the kind.
QString TemplateKindListRewrite(const QString& stored, int kind);
// The kind of a template by its extension (without dot) and the three lists
// as rewritten: the last list that holds "." + extension, else office.
int TemplateKindOf(const QString& extension, const std::array<QString, 3>& lists);

// A value as the transfer INI holds it: each line break (CR, LF, CR LF) the
// paragraph code, one trailing break dropped; a value of one character gets a
// non-breaking space behind it.
QString TransferValueForm(const QString& value, const QString& paragraphCode);

// txtDatei's typed character: one that file names cannot hold becomes "_".
int DocNameKeyFilter(int keyAscii);
