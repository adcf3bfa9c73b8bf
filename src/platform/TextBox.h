#pragma once
// A text box as the forms address it: Text, MaxLength, Locked, TabStop,
// ToolTipText, SelStart/SelLength, single- or multi-line. The box keeps the
// text it was given exactly (CR LF, TAB, any length) until the user edits it,
// so a record shown and joined again comes back unchanged. Of a very long
// text it shows the first several thousand characters; an edit there keeps
// the rest behind it. MaxLength limits only what the user types: text set by
// the program is never cut, as the remarks box must keep its text when its
// bound shrinks. The selection stays when the focus goes to the menu bar, as
// it does for a pop-up menu.
#include <QString>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

class TextBox : public QWidget {
    Q_OBJECT
public:
    explicit TextBox(bool multiLine = false, QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void setText(const QString& text);

    // 0 means no limit; NoMoreInput lets the user type nothing more.
    static constexpr int NoMoreInput = -1;
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);

    bool Locked() const { return m_locked; }
    void setLocked(bool locked);

    bool TabStop() const { return m_tabStop; }
    void setTabStop(bool on);

    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& tip) { setToolTip(tip); }

    bool MultiLine() const { return m_multiLine; }

    // Cursor and selection in characters of Text() (CR LF counts two).
    int SelStart() const;
    void setSelStart(int position);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    // The editor inside, for layout, fonts and event filters.
    QWidget* editor() const;

signals:
    // Any change of Text, by the user or the program.
    void Change();
    // A change the user typed or pasted (never one the program made).
    void Edited();
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showText();
    void takeUserText();
    int toEditorPos(int vbPos) const;
    int fromEditorPos(int editorPos) const;
    void setEditorSelection(int start, int length);

    bool m_multiLine;
    QString m_text;
    // The characters at the end of m_text that the editor does not show.
    qsizetype m_hidden = 0;
    int m_maxLength = 0;
    bool m_locked = false;
    bool m_tabStop = true;
    bool m_updating = false;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_plain = nullptr;
};
