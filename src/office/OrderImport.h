#pragma once
// "&Auftrag aus Zwischenablage" (also makro=NeuerAuftragPerZA): the order
// text on the clipboard becomes the customer's address and a filled order
// form; orders of automation level 1 to 4 book themselves and end the program.
class BestellCode;
class OrderText;

// Sets the order form's reseller, note, options, articles, quantity and
// receipts from the order text.
void OrderFormFill(BestellCode& form, const OrderText& order);

void mnuImpVperZA_Click();
