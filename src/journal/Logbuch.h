#pragma once
// The log viewer (least form until the logbook is built): the files of a
// folder that match a pattern, and the lines of them that hold the search
// text, any case; an empty search text shows every line.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidget;

// "<file name>: <line>" for every line of the matching files (name order)
// that holds the text.
QStringList LogLinesFind(const QString& folder, const QString& pattern, const QString& text);

class Logbuch : public QDialog {
    Q_OBJECT
public:
    Logbuch();

    // The file list box `File`: its pattern and folder.
    void setFilePattern(const QString& pattern);
    void setFilePath(const QString& folder);
    QStringList shownLines() const;

    QComboBox* txtSuche;
    QListWidget* File;
    QListWidget* Zeilen;

private:
    void refresh();
    QString m_pattern = QStringLiteral("*.*");
    QString m_folder;
};
