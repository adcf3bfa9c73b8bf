#include "PdfWords.h"

#include <QProcess>
#include <QRegularExpression>

std::map<QString, QPointF> PdfWordsTopLeft(const QString& pdfPath) {
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    std::map<QString, QPointF> words;
    if (!run.waitForFinished(20000)) return words;
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    constexpr double ptPerCm = 72 / 2.54;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString text = m.captured(3);
        if (!words.count(text))
            words[text] = QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) / ptPerCm;
    }
    return words;
}

QString PdfText(const QString& path) {
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(proc.readAllStandardOutput());
}
