#pragma once
// "Adressen zusammenführen": two addresses whose fields 1 to 6 agree (letter
// case aside) become one. The older one survives, takes the other's values in
// its empty fields and its remarks, and notes the merge in field 35; the other
// is deleted through the delete command, without a question.
#include "records/RecordLine.h"

#include <QDateTime>
#include <QString>

void mnuZusammenfuehren_Click();

// Fields 1 to 6, each followed by "@", in lower case.
QString MergeKey(const RecordFieldArray& fields);
// Whether the address at the scan position (`start`) survives its partner:
// a valid created-on date is older than an empty or invalid one, and of two
// valid ones the partner must be younger by a day at least.
bool MergeStartSurvives(const QString& startCreated, const QString& partnerCreated);
// The survivor completed from the other address, with the merge note.
RecordFieldArray MergedFields(RecordFieldArray survivor, const RecordFieldArray& other,
                              const QDateTime& when);
