#pragma once
// The controls every address window shares, with their design properties:
// the 36 field boxes and captions, the age labels, the record lists and the
// status-bar panels. The main window places them; the stand-in only has them.
#include "records/AddressFields.h"
#include "records/AddressWindow.h"

#include <array>

class QLabel;
class QWidget;
class RecordList;
class StatusBarPanels;
class TextBox;

struct WindowControls {
    // Creates the controls as children of `parent`.
    void create(QWidget* parent);

    // An index outside the control array is error 340, as the runtime raises it.
    TextBox& Feld(int index) const;
    QLabel& Bezeichnung1(int index) const;
    QLabel& Bezeichnung2(int index) const;
    QLabel& bezInfo2(int index) const;

    std::array<TextBox*, FieldCount> feld{};
    std::array<QLabel*, FieldCount> bezeichnung1{};
    QLabel* bezeichnung2_15 = nullptr;
    QLabel* bezeichnung2_16 = nullptr;
    QLabel* bezInfo2_20 = nullptr;
    RecordList* liste = nullptr;
    RecordList* listeLast = nullptr;
    RecordList* listeSort = nullptr;
    RecordList* listeUnSort = nullptr;
    StatusBarPanels* statusBar = nullptr;
};

// An address window whose shared controls are a WindowControls: the main
// window and the stand-in both are.
class ControlsWindow : public AddressWindow {
public:
    TextBox& Feld(int index) const override { return m_controls.Feld(index); }
    QLabel& Bezeichnung1(int index) const override { return m_controls.Bezeichnung1(index); }
    QLabel& Bezeichnung2(int index) const override { return m_controls.Bezeichnung2(index); }
    QLabel& bezInfo2(int index) const override { return m_controls.bezInfo2(index); }
    RecordList& Liste() const override { return *m_controls.liste; }
    RecordList& ListeLast() const override { return *m_controls.listeLast; }
    RecordList& ListeSort() const override { return *m_controls.listeSort; }
    RecordList& ListeUnSort() const override { return *m_controls.listeUnSort; }
    StatusBarPanels& StatusBar() const override { return *m_controls.statusBar; }

protected:
    WindowControls m_controls;
};
