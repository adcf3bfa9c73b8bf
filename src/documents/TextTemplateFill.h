#pragma once
// Text and RTF documents filled with the transfer values: every placeholder
// -key- (any case) replaced by its value, key after key over the whole text.
#include "documents/TransferLines.h"

#include <QString>

// In an RTF text a value's "\", "{" and "}" are escaped and its paragraph codes
// ("^p", "^a") become paragraph marks; a key with characters outside ASCII is
// also found in the escaped form word processors write ("-Stra\'dfe-"). In
// plain text the values go in as they are.
QString TextTemplateFill(const QString& text, const TransferLines& lines, bool rtf);

// The RTF form of a value: "\", "{", "}" escaped, characters outside ASCII
// as \'xx, "\par " for each paragraph code.
QString RtfValue(const QString& value);
// A text's characters outside ASCII written as \'xx (Windows-1252 code).
QString RtfHexEscaped(const QString& text);

// DokumentErstellenTxt: fills the document at `path` in place from the
// transfer INI. True when there is no such file (nothing is done), false
// otherwise. Failures throw VbError; the document then stays as it was.
bool DokumentErstellenTxt(const QString& path);
