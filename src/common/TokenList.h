#pragma once
// The program's one shared splitter. A split replaces the whole list, so a
// caller reads or copies its tokens before calling anything that may split.
#include <QString>

#include <array>

// Entries 1 to TokenCount hold the tokens of the last split; entry 0 is never touched.
extern std::array<QString, 256> TokenList;
extern qint16 TokenCount;

// Blank, "/", ",", ";", "|", TAB, LF, CR.
QString TokenSeparatorsDefault();

// Cuts `text` at each character of `separators` into TokenList and returns
// TokenCount. Empty tokens are skipped, double quotes protect separators, and
// a token wholly in double quotes loses them. Past 255 tokens each further one
// overwrites entry 255. An empty separator variable receives the default set.
int TokensSplit(const QString& text, QString& separators);
int TokensSplit(const QString& text, const QString& separators = {});

// The rest of the last token that begins with `prefix` (ignoring case), without
// surrounding double quotes; "" when none does.
QString TokenValue(const QString& prefix);
