/*
 * Lists the log files of a folder and the lines in them that hold the search text. A change of
 * pattern, folder or search text leads to refresh(), which reads the files again; no content is
 * kept between searches.
 */
#include "journal/Logbuch.h"

#include "platform/StepRunner.h"
#include "platform/TextFile.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

QStringList LogLinesFind(const QString& folder, const QString& pattern, const QString& text) {
    QStringList out;
    // Takes the files of the folder itself, not of its subfolders.
    const QStringList files = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : files) {
        QStringList lines;
        // An unreadable log shows nothing of itself; the others still show.
        StepRunner(QStringLiteral("Logbuch"), StepRunner::Mode::Quiet).step(1, [&] {
            lines = textfile::readLines(folder + QStringLiteral("/") + name);
        });
        // Each text contains the empty text, so an empty search lets all lines through except
        // blank ones.
        for (const QString& line : lines)
            if (!line.isEmpty() && line.contains(text, Qt::CaseInsensitive))
                out << name + QStringLiteral(": ") + line;
    }
    return out;
}

Logbuch::Logbuch() {
    setObjectName(QStringLiteral("Logbuch"));
    setWindowTitle(QStringLiteral("Logbuch"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("&Suche")));
    txtSuche = new QComboBox;
    txtSuche->setEditable(true);
    layout->addWidget(txtSuche);
    File = new QListWidget;
    File->setMaximumHeight(80);
    layout->addWidget(File);
    Zeilen = new QListWidget;
    layout->addWidget(Zeilen, 1);
    resize(720, 480);
    // Fires on each typed character, so large logs are read again with every key.
    connect(txtSuche, &QComboBox::currentTextChanged, this, [this] { refresh(); });
}

// May be called before or after setFilePath; until a folder is set, the lists stay empty.
void Logbuch::setFilePattern(const QString& pattern) {
    m_pattern = pattern;
    refresh();
}

void Logbuch::setFilePath(const QString& folder) {
    m_folder = folder;
    refresh();
}

QStringList Logbuch::shownLines() const {
    QStringList out;
    for (int i = 0; i < Zeilen->count(); ++i)
        out << Zeilen->item(i)->text();
    return out;
}

void Logbuch::refresh() {
    File->clear();
    Zeilen->clear();
    // An empty path would make QDir list the program's current directory.
    if (m_folder.isEmpty()) return;
    File->addItems(QDir(m_folder).entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    Zeilen->addItems(LogLinesFind(m_folder, m_pattern, txtSuche->currentText()));
}
