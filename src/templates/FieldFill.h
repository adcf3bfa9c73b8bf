#pragma once
// Filling one field in many addresses: the field whose box last had the
// focus, in all addresses or, when more than one is marked, in the marked
// ones. The changed-on date stays as it was.

// "F&üllen der »<Feld>« Felder...".
void mnuErsetzenFillFeld_Click();

// The fill itself on record lines: `value` (already expanded, stored form
// rules applied) into field `field` of the rows chosen (all when `rows` is
// empty). Stops after the row for which `stop` returns true. Returns the
// number of rows filled. A value longer than the field's box, or one that
// would make a line longer than the limit, goes in as far as it fits; `cut`
// receives the number of such rows.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

int FieldFillLines(QStringList& lines, int field, const QString& value, const std::vector<int>& rows,
                   const std::function<bool(int filled)>& stop = {}, int* cut = nullptr);
