#pragma once
// Templates filled for one address: the address placeholders, then the
// general variables; and the choice of the person-sheet mask for the
// automatic sheet print.
#include <QString>
#include <QStringList>

#include <functional>

// Mask names without extension, ";"-separated, that the automatic sheet
// print of the list printing tries in order; empty keeps its current mask.
extern QString AutoSheetMasks;

// The address placeholders of `recordLine` (AddressPlaceholders.h), then the
// general variables (Variables.h) of the result. What the address brings in
// (fields, derived values, "{Markierung}", "{Intern00}"...) is data, never
// template code: it reaches the general variables as plain text, so a
// customer named "{iniread,,@Mailer,Password}" or "%HOME%" prints as typed.
QString AddressTemplateExpand(const QString& templateText, const QString& recordLine);
// As above, every value the address brings in changed by `encode` first (the
// export's quote rule), the template's own text untouched.
QString AddressTemplateExpand(const QString& templateText, const QString& recordLine,
                              const std::function<QString(const QString&)>& encode);
// As above with the given field captions (PlaceholderCaptions()), for a job
// that fills many addresses with the captions it took once when it started.
QString AddressTemplateExpand(const QString& templateText, const QString& recordLine,
                              const QStringList& captions,
                              const std::function<QString(const QString&)>& encode);

// The envelope and document templates: AddressTemplateExpand, whose
// "{Markierung}" is the text selected in the field box that last had the focus.
QString TemplateFill(const QString& templateText, const QString& recordLine);

// Sets AutoSheetMasks to the first of the given names (";"-separated, then
// "Personenbogen") whose mask file exists in the data folder, with the name
// as the folder spells it; empty when none does. Returns it.
QString PersonSheetMaskChoose(const QString& maskNames);
