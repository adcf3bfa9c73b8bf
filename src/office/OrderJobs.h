#pragma once
// The order form's "&Jobs": presets for the orders that recur with a fixed
// pattern (dealer CD, update CD, reminder after a failed direct debit,
// advertising costs, the reseller's monthly invoice). Nothing is saved: the
// operator checks the form and saves with "&Ok".
class BestellCode;

#include <QString>

// The reminder job's proposals: the first order's number (the five
// characters after the first "+" of the remarks, else their first five) and
// the amount (that order's income, the five characters after "Ein:", else
// those from the fourth character, rounded, plus 15).
QString OrderJobFirstOrderProposal(const QString& remarks);
QString OrderJobAmountProposal(const QString& remarks);

// mnuJobSpezi (0 to 4); another index does only the common first steps.
void OrderJobRun(BestellCode& form, int index);
// The order form runs its jobs through this.
void OrderJobsRegister();
