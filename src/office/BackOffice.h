#pragma once
// The files of the back office below its folder (BackOfficeFolder,
// env/OrderNumber.h): the order file of an order number and the yearly log.
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Post/Aufträge_<yyyy>-<q>/Auftrag_#<nnnnn>.txt below the back-office folder,
// the quarter that of today; the quarter folder is made when missing (one
// level: "Post" must exist). Throws VbError 76 when there is no back-office
// folder or the quarter folder cannot be made.
QString OrderFilePath(qint32 orderNumber);

// One line in Logbuch/Logbuch_<yyyy>.txt: "dd.mm.yyyy hh:nn:ss", two blanks,
// the user name cut or filled to 10 characters, a blank and the text; an empty
// text gives an empty line. Throws VbError when the log cannot be written.
void BackOfficeLogWrite(const QString& text);

// The German message for a back-office folder that is not set, or for the
// first of it and its subfolders (as "Post", "Statistik") that is missing;
// "" when all are there.
QString BackOfficeFolderProblem(const QStringList& subfolders = {});
