#pragma once
// The office's menu entries for the order import, the statistics, the
// account checks, the invoice mail, the payment reminders, the reseller
// import and the stock phrases.
class WindowMenu;

void OfficeToolCommandsRegister(WindowMenu& menu);
