#pragma once
// The address placeholders of one address. Fields by caption ("{Nachname}",
// "{~Zusatz}": the caption of Bezeichnung1(i) names field i, names matched
// without regard to case) and by number ("{001}", "{Feld_001}", "{~001}"), the
// derived forms ("{Name}", "{TelefonInat}", "{StraßeOhneNr}", "{Anrede2}",
// "{@Datum+W3}", "{Index5}" ...), the escapes ("{Tab}", "^t", "^m", "~"), the
// tab stops "{@Tab<n>}" and the removal of the bank placeholders not in force,
// in one fixed order of steps: a value inserted by a step is seen by every
// later one. An unknown placeholder stays as it is. The result has no line
// break at its end and no blanks at either end. The general variables are
// not expanded here (AddressTemplateExpand runs both).
#include <QString>
#include <QStringList>

#include <functional>

// The main window hands in its current captions; the default captions serve
// until it does.
void setPlaceholderCaptionsSource(std::function<QStringList()> source);
QStringList PlaceholderCaptions();
// With the main window's captions.
QString AddressPlaceholdersExpand(const QString& text, const QString& recordLine);

// Every value that goes in passes through `encode` when one is given, as its
// last change: no later step sees into it, so that a link keeps each value
// one URL component.
using PlaceholderValueEncoder = std::function<QString(const QString&)>;
QString AddressPlaceholdersExpand(const QString& text, const QString& recordLine, const QStringList& captions,
                                  const PlaceholderValueEncoder& encode = {});

// How the values go in: changed by `encode`, then the characters of `sealed`
// (of "{%~^", ValueSeals.h) replaced by stand-ins that no later step reacts to.
// The stand-ins stay in the result until the caller opens them.
struct PlaceholderValueRule {
    PlaceholderValueEncoder encode;
    QString sealed;
};
QString AddressPlaceholdersRun(const QString& text, const QString& recordLine, const QStringList& captions,
                               const PlaceholderValueRule& rule);
