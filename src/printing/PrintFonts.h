#pragma once
// The printer takes a text box's look: text colour, font name, size, bold
// and italic (underline stays as it is).
class Printer;
class QWidget;

void PrinterFontFromBox(Printer& printer, const QWidget* box);
