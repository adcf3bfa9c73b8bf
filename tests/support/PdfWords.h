#pragma once
// The words of a PDF as pdftotext -bbox finds them: for each word its first
// place (top left of its box) in centimetres from the page's corner.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <map>
#include <vector>

std::map<QString, QPointF> PdfWordsTopLeft(const QString& pdfPath);

// The PDF's text as pdftotext -layout gives it, pages parted by form feeds;
// "<pdftotext failed>" when it could not be read.
QString PdfText(const QString& pdfPath);

// Every word of a PDF, each where pdftotext -bbox puts it: its page (from 1)
// and its box in millimetres from that page's top left corner.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF mm;
};
struct PdfLayout {
    std::vector<QSizeF> pagesMm;
    std::vector<PdfWord> words;
};
PdfLayout PdfWordBoxes(const QString& pdfPath);
