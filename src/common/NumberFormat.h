#pragma once
// Numbers as display text: with a unit that suits their size, right-aligned in
// a fixed width, or as a bar of characters; and the number a typed text
// starts with.
#include <QString>

// Value, blank, unit: kind "zahl" (or "1") Tsd/Mio/Mrd..., "byte" B/KiB/MiB...,
// "laenge" in metres ym...km and light distances, any other kind SI prefixes.
// A step is taken from 0.6 of its divisor on (700 bytes are "1 KiB").
QString UnitFormat(double value, const QString& kind);
// The number formatted with `mask`, leading zeros and grouping points turned
// into blanks (one digit always stays); a minus sign takes the leftmost blank
// or stands one place beyond the width.
QString NumberFormatPadded(double number, const QString& mask);
// A bar of `width` characters (0 means 30, at least 2): the share value/maximum
// drawn with the second fill character, the rest with the first (default ":" and ".").
// A value outside 0..maximum throws VbError 5.
QString BarText(float value, float maximum, int width, const QString& fillCharacters);

// The number a text starts with, as Val reads it; a number beyond any range
// ("1e999") counts by its sign instead of failing.
double LeadingNumberOrSign(const QString& text);
// The number a text starts with, as Val reads it; `beyondRange` for a number
// beyond any double ("1e999" in a broken file), where Val fails.
double ValOr(const QString& text, double beyondRange);
