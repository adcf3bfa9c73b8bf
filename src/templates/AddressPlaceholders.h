#pragma once
// Address placeholders of one address: {<field caption>} for the 36 fields
// (names matched without regard to case, the caption of Bezeichnung1(i) names
// field i) and the derived {Name} ("first name surname"). Missing fields count
// as empty; an unknown placeholder stays as it is.
#include <QString>
#include <QStringList>

#include <functional>

// The main window hands in its current captions; the default captions serve
// until it does.
void setPlaceholderCaptionsSource(std::function<QStringList()> source);
QStringList PlaceholderCaptions();
// With the main window's captions.
QString AddressPlaceholdersExpand(const QString& text, const QString& recordLine);

// Every value that goes in passes through `encode` when one is given, so that
// a link can take a field as one URL component.
using PlaceholderValueEncoder = std::function<QString(const QString&)>;
QString AddressPlaceholdersExpand(const QString& text, const QString& recordLine, const QStringList& captions,
                                  const PlaceholderValueEncoder& encode = {});
