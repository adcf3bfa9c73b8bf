#pragma once
// The words of a PDF as pdftotext -bbox finds them: for each word its first
// place (top left of its box) in centimetres from the page's corner.
#include <QPointF>
#include <QString>

#include <map>

std::map<QString, QPointF> PdfWordsTopLeft(const QString& pdfPath);

// The PDF's text as pdftotext -layout gives it, pages parted by form feeds;
// "<pdftotext failed>" when it could not be read.
QString PdfText(const QString& pdfPath);
