#include "journal/Monatsblatt.h"

#include "platform/VbRuntime.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QVBoxLayout>

Monatsblatt::Monatsblatt(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    Datum = new QLabel(this);
    Datum->setObjectName(QStringLiteral("Datum"));
    Kalender = new QCalendarWidget(this);
    layout->addWidget(Datum);
    layout->addWidget(Kalender);
    connect(Kalender, &QCalendarWidget::clicked, this,
            [this](QDate d) { Datum->setText(d.toString(QStringLiteral("dd.MM.yyyy"))); });
    connect(Kalender, &QCalendarWidget::activated, this, [this](QDate d) {
        Datum->setText(d.toString(QStringLiteral("dd.MM.yyyy")));
        accept();
    });
}

void Monatsblatt::Form_Activate() {
    if (IsDate(Datum->text())) Kalender->setSelectedDate(CDate(Datum->text()).date());
}
