#pragma once
// The cards of a vCard file (2.1, 3.0 or 4.0) as their properties: folded
// lines joined, quoted-printable values decoded by their character set, the
// parameter lists of every version read into one set of type words.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct VcardProperty {
    // Upper case, without a group ("item1.EMAIL" is "EMAIL").
    QString name;
    // Lower case, sorted, each once: the TYPE= values (comma lists and
    // repeated parameters alike) and the bare parameters of 2.1 but for
    // encodings ("TEL;WORK;VOICE" and "TEL;TYPE=voice,work" both hold
    // "voice", "work").
    QStringList types;
    // The VALUE= parameter, lower case ("uri" for a 4.0 "tel:" number).
    QString valueType;
    // The PREF= parameter of 4.0 (1 the most preferred, up to 100); 0 without one.
    int prefNumber = 0;
    // Decoded to text, still with its backslash escapes.
    QString value;
};

struct VcardCard {
    // "2.1" unless the card says otherwise.
    QString version = QStringLiteral("2.1");
    QList<VcardProperty> properties;

    // The property for `key` ("tel;cell;voice": a name and the types it
    // must hold, in any order and case) that holds a value; null when there
    // is none. A property counts when its types hold every word of the key
    // and its other types only mark a preference or a kind of value (see
    // VcardTypeOnlyMarks); "pref" in a key is held by a PREF= number too.
    // Of several, the most preferred one counts, then the first in the card.
    const VcardProperty* find(const QString& key) const;
    // The property of that name with a value whatever its types, chosen as
    // find() does; null when there is none.
    const VcardProperty* findAnyTypes(const QString& name) const;
    // Its value as text (escapes undone); "" when there is none.
    QString text(const QString& key) const;
    // Its value cut at the unescaped ";" into components (escapes undone),
    // padded with empty ones to at least `count`.
    QStringList components(const QString& key, int count) const;
    // Whether "\n" stands for a line break (3.0 and 4.0; a 2.1 card knows
    // only "\\", "\;" and "\,").
    bool lineEscapes() const;
};

// Whether a type word only marks a preference or a kind of value ("pref",
// "voice", "internet", "postal", "parcel", "dom", "intl", an "x-" word), so
// that it keeps no property from a key that does not name it.
bool VcardTypeOnlyMarks(const QString& type);

// Every card of the file's bytes, in file order; a card begins at each
// "BEGIN:VCARD". Lines outside a card are ignored.
QList<VcardCard> VcardCards(const QByteArray& bytes);

// A value with its backslash escapes undone; "\n" and "\N" become CR LF when
// `lineEscapes`.
QString VcardUnescape(const QString& value, bool lineEscapes);
// The value cut at its unescaped ";", each component unescaped.
QStringList VcardSplitComponents(const QString& value, bool lineEscapes);
