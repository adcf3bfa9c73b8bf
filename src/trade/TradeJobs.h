#pragma once
// The commands of "&Handel": the purchase and sale jobs chain the trade
// import with person sheet, envelope and notification; closing a deal stamps
// it done, prepares the notification and offers feedback; the feedback job
// opens the feedback page for each deal of a copied list; "&Suche
// unerledigtes" selects the open deals; the last entry edits Import_Handel.ini.
#include <QString>

class WindowMenu;

void mnuJobEbayAnkauf_Click();
void mnuJobEbayVerkauf_Click();
void mnuJobEbayVerkaufAbgeschlossen_Click();
void mnuJobEbayVerkaufBewerten_Click();
void mnuEbayUnerledigt_Click();
void mnuHandelSetupIni_Click();

// What the jobs share: the current record line ("" for none), the wait
// between steps, and the document command of the main window preset with a
// template.
QString TradeCurrentLine();
void TradeWait(double seconds);
void TradeNotification(const QString& templateHint);
// Whether a job's setting (program section, written with its default "1"
// when missing) is on.
bool TradeSwitchOn(const char* key);
// The person sheet of the current address through the first mask of the list.
void TradePersonSheet(const QString& masks);

#include <functional>

class StepRunner;
// A job's step: a failing one is reported through the error dialog with the
// runner's message and ends the job, which leaves the program running.
void TradeJobStep(StepRunner& run, int number, const std::function<void()>& body);

// Tests count the waits instead of waiting; an empty function waits again.
void TradeWaitSet(std::function<void(double seconds)> wait);
