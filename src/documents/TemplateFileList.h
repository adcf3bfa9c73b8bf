#pragma once
// A file list box: the names of the files in one folder that match a pattern
// (ignoring case, in name order), one of them selected.
#include <QListWidget>

class TemplateFileList : public QListWidget {
    Q_OBJECT
public:
    explicit TemplateFileList(QWidget* parent = nullptr);

    QString Path() const { return m_path; }
    void setPath(const QString& folder);
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    // Reads the folder again; the selection goes to the name selected before
    // when it is still there.
    void Refresh();

    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    // The selected file's name; "" when none is selected.
    QString FileName() const;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("_*.*");
};
