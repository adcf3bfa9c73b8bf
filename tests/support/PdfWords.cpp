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

PdfLayout PdfWordBoxes(const QString& pdfPath) {
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    PdfLayout out;
    if (!run.waitForFinished(30000)) return out;
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    constexpr double mmPerPt = 25.4 / 72;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            out.pagesMm.emplace_back(m.captured(1).toDouble() * mmPerPt, m.captured(2).toDouble() * mmPerPt);
            continue;
        }
        const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
        // pdftotext writes &amp; &lt; &gt; for those characters.
        QString text = m.captured(7);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out.words.push_back({int(out.pagesMm.size()), text, QRectF(from * mmPerPt, to * mmPerPt)});
    }
    return out;
}
