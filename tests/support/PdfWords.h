#pragma once
// The words of a PDF as pdftotext -bbox finds them: for each word its first
// place (top left of its box) in centimetres from the page's corner.
#include <QPointF>
#include <QString>

#include <map>

std::map<QString, QPointF> PdfWordsTopLeft(const QString& pdfPath);
