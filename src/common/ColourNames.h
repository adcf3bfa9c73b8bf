#pragma once
// Colours given as text: German and RAL names, RAL numbers ("ral 5015"), grey
// steps ("grau 30%") or plain numbers, as Windows RGB values
// (red + 256 × green + 65536 × blue; 0 is black).
#include <QString>

#include <vector>

struct ColorName {
    QString name; // lower case, compared exactly
    qint32 value;
};

// The 421 names: basic names, "grau 0%" to "grau 100%", the RAL names, "ral 1000" to "ral 9018".
const std::vector<ColorName>& ColorNames();

// The colour of a name (lower-cased and trimmed first), else the positive
// number the text begins with, rounded; anything else is black (0).
qint32 ColorFromName(const QString& text);
