#pragma once
// The rules of the document manager's commands that need no window: the
// name of the attachment copy, the subject and body of the mail, the new path
// of a renamed document, the delete question and the name for a new document.
#include <QString>
#include <QStringList>

#include <utility>

// The file name without extension reduced to letters, digits, umlauts, "ß",
// "_", "-", "(" and ")", then "." and the extension.
QString AttachmentCopyName(const QString& fileName);
// Subject and body of a filled mask: a text that begins (blanks aside) with
// "-" gives its first line without the "-" as the subject and the rest as the
// body; otherwise the subject is "-" and the whole text the body.
std::pair<QString, QString> MailPartsOf(const QString& filled);
// The new path of a renamed document: its folder, the answer without the
// characters file names cannot hold (and without "/"), "." and the old
// extension. "" when nothing is to happen (empty answer, same name ignoring case).
QString RenameTarget(const QString& oldPath, const QString& answer);
// The question before the documents go to the trash.
QString DeleteQuestion(const QStringList& fileNames);
// The template of a new document's name: the last mask holding "{index"
// (any case), else the document folder followed by "\*#{Index5}*.*".
QString NewDocNameTemplate(const QString& section);
// That template filled for the record line, without "*.*" and "*".
QString NewDocName(const QString& templateText, const QString& recordLine);
