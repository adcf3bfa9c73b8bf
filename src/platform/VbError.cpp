#include "VbError.h"

#include <QHash>

QString VbError::standardText(int number) {
    static const QHash<int, QString> texts = {
        {3, QStringLiteral("Return ohne GoSub")},
        {5, QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument")},
        {6, QStringLiteral("Überlauf")},
        {7, QStringLiteral("Nicht genügend Speicher")},
        {9, QStringLiteral("Index außerhalb des gültigen Bereichs")},
        {11, QStringLiteral("Division durch Null")},
        {13, QStringLiteral("Typen unverträglich")},
        {28, QStringLiteral("Nicht genügend Stapelspeicher")},
        {52, QStringLiteral("Dateiname oder -nummer falsch")},
        {53, QStringLiteral("Datei nicht gefunden")},
        {54, QStringLiteral("Dateimodus falsch")},
        {55, QStringLiteral("Datei bereits geöffnet")},
        {57, QStringLiteral("Fehler beim Lesen von/Schreiben auf Gerät")},
        {58, QStringLiteral("Datei existiert bereits")},
        {61, QStringLiteral("Datenträger voll")},
        {62, QStringLiteral("Einlesen hinter Dateiende")},
        {63, QStringLiteral("Falsche Datensatznummer")},
        {64, QStringLiteral("Dateiname falsch")},
        {67, QStringLiteral("Zu viele Dateien")},
        {68, QStringLiteral("Gerät nicht verfügbar")},
        {70, QStringLiteral("Zugriff verweigert")},
        {71, QStringLiteral("Datenträger nicht bereit")},
        {74, QStringLiteral("Umbenennen bei Angabe unterschiedlicher Laufwerke nicht möglich")},
        {75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei")},
        {76, QStringLiteral("Pfad nicht gefunden")},
        {91, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt")},
        {93, QStringLiteral("Ungültige Musterzeichenfolge")},
        {94, QStringLiteral("Unzulässige Verwendung von Null")},
        {340, QStringLiteral("Steuerelementfeld-Element existiert nicht")},
        {380, QStringLiteral("Unzulässiger Eigenschaftswert")},
        {381, QStringLiteral("Unzulässiger Index für Eigenschaftenfeld")},
        {424, QStringLiteral("Objekt erforderlich")},
        {438, QStringLiteral("Objekt unterstützt diese Eigenschaft oder Methode nicht")},
        {482, QStringLiteral("Druckerfehler")},
        {35601, QStringLiteral("Element nicht gefunden")},
        {35602, QStringLiteral("Schlüssel ist in dieser Auflistung nicht eindeutig")},
    };
    if (number >= kOwnErrorBase) return QStringLiteral("Anwendungsdefinierter Fehler");
    return texts.value(number);
}

VbError::VbError(int number, const QString& detail, const QString& source)
    : m_number(number), m_detail(detail), m_source(source) {
    m_description = standardText(number);
    if (m_description.isEmpty()) m_description = QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    if (!detail.isEmpty()) m_description += QStringLiteral(": ") + detail;
    m_what = QStringLiteral("%1 %2").arg(number).arg(m_description).toStdString();
}
