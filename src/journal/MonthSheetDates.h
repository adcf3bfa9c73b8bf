#pragma once
// The date logic of the month sheet: the steps of its keys and buttons within
// the month view's range, the clamp of a start date and the status-bar texts.
#include <QChar>
#include <QDate>
#include <QString>

// The month view's first and last day.
QDate MonthSheetFirstDay();
QDate MonthSheetLastDay();

// The date after the key's step (h today; t/d, T/D a day; w/W a week; m/M a
// month; j/y, J/Y a year; any other key none), held within the month view's
// range. Month steps fall back to the month's last day.
QDate MonthSheetStep(const QDate& from, QChar key, const QDate& today);

// The text of `Datum` after the refresh's check: today when it is no date,
// 01.01.1500 / 31.12.2200 beyond those years, else unchanged.
QString MonthSheetDateText(const QString& datum, const QDate& today);

struct MonthSheetPanels {
    QString datum;    // " dd.mm.yyyy "
    QString week;     // " 7. Woche "
    QString distance; // " vor 1.234 Tagen "
    QString holiday;
};
MonthSheetPanels MonthSheetPanelTexts(const QDate& date, const QDate& today);
