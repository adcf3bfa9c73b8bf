#pragma once
// The order command of the office's menu: "Auftrag erstellen..." shows the
// order form for the current address and, once the order is saved, appends
// the order line to the address's remarks (a CD order then opens the envelope
// printing); "Auftrags-Formular drucken..." prints the order form document.
#include <QString>

// "<order code with §:invoice> Ein:<income> Aus:<expenses>[ (<note>)]".
QString OrderLineBuild(const QString& orderCode, const QString& income, const QString& expenses,
                       const QString& note);
// CR LF when the remarks are longer than 2 characters and do not end in one.
QString OrderLineSeparator(const QString& remarks);
// Whether remarks, separator and line stay more than 3 characters below the
// remarks box's bound.
bool OrderLineFits(const QString& remarks, const QString& line, int bound);
// The bound of the current address's remarks box: what its MaxLength is
// when it has the focus (the line of 1024 characters).
int RemarksBoundNow();
// The message and title shown when the order line does not fit.
QString RemarksFullMessage();
QString RemarksFullTitle();

void mnuVAuftragErstellen_Click();
void mnuVAuftragFormDrucken_Click();
