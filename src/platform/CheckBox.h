#pragma once
// The check box of the forms: besides ticked and unticked it shows a grey
// third state, which only code sets. A click or the space bar ticks a grey
// box and otherwise toggles between ticked and unticked, so the user never
// reaches grey (a plain tristate box would cycle through it).
#include <QCheckBox>

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);

    // The value as the forms store it: 0 unticked, 1 ticked, 2 grey.
    int Value() const;
    // Any value other than 1 or 2 unticks.
    void setValue(int value);

protected:
    void nextCheckState() override;
};
