#include "AddressFields.h"

#include "records/RecordsState.h"

namespace {

struct FieldDefinition {
    const char* caption; // UTF-8
    int limit;
};

const FieldDefinition kFields[FieldCount] = {
    {"Rubrik zum Einsortieren", 20},
    {"Nachname", 50},
    {"Vorname", 50},
    {"Straße", 50},
    {"PLZ", 10},
    {"Ort", 45},
    {"Land", 20},
    {"Telefon", 40},
    {"Telefax", 40},
    {"Adresse für welchen User", 25},
    {"Zusatz", 90},
    {"Zusatzbemerkung", 1024},
    {"Mobiltelefon", 40},
    {"Datentelefon", 59},
    {"eMail", 80},
    {"erstellt am", 20},
    {"geändert am", 20},
    {"Kontonummer", 38},
    {"Bankleitzahl", 38},
    {"Kreditinstitut", 38},
    {"Geburtstag", 10},
    {"Anrede", 90},
    {"WWW", 80},
    {"Index", 9},
    {"Telefon 2", 40},
    {"Mobiltelefon 2", 40},
    {"Passbild", 255},
    {"frei 1", 80},
    {"frei 2", 80},
    {"frei 3", 80},
    {"frei 4", 80},
    {"frei 5", 80},
    {"frei 6", 80},
    {"Verbindung 1", 80},
    {"Verbindung 2", 80},
    {"Verbindung 3", 80},
};

} // namespace

QString FieldDefaultCaption(int field) {
    if (field < 0 || field >= FieldCount) return {};
    return QString::fromUtf8(kFields[field].caption);
}

int FieldBoxLimit(int field) {
    if (field < 0 || field >= FieldCount) return 0;
    return kFields[field].limit;
}
