#pragma once
// "Kontodaten extern prüfen": the current address's bank code (field 18) and
// account number (field 17) handed to two outside checker programs and to an
// online check service.
#include <QString>

// The first checker: writes [Konto] BLZ and KNR into Auto_1.ini of the
// folder "chkBank" of [Pfad] in Vertrieb.ini and starts Auto_1.sh there
// without waiting.
void BankCodeCheckerStart(const QString& bankCode, const QString& account);

struct AccountCheckResult {
    bool ran = false;
    QString findings; // "" with ran: no findings
};
// The second checker ("chkBankVelmar" of [Pfade]): "1,<code>,<account>" in
// ChkIn.txt as its input, its output in ChkOut.txt, both beside the program;
// waited for with the window alive, at most AccountCheckerTimeoutMs.
AccountCheckResult AccountCheckerRun(const QString& bankCode, const QString& account);
extern int AccountCheckerTimeoutMs;

// The online check's address: "KontoCheckUrl" of [Vertrieb] in the family
// INI with "/bank?BLZ=...&KTO=...&UN=&PW=", both values percent-encoded;
// "" while no base address is set.
QString AccountCheckOnlineUrl(const QString& bankCode, const QString& account);

// The menu array mnuChkKontoV (0, 1, 2).
void mnuChkKontoV_Click(int index);
