#pragma once
// The one clock of the program, so that date logic can be tested on any day.
#include <QDate>
#include <QDateTime>

#include <functional>

QDateTime now();
QDate today();
// Tests fix the clock; an empty function restores the system clock.
void setClock(std::function<QDateTime()> clock);
