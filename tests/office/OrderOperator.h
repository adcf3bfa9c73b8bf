#pragma once
// The operator of the order form in a test, as the modal handler: while the
// form is shown, the choices, then OK or cancel (the cancel's question
// answered Ja); an envelope form shown meanwhile is counted and closed.
#include "office/BestellCode.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "printing/Umschlag.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <utility>

inline ModalHandler orderOperator(std::function<void(BestellCode&)> fill, bool ok, int& envelopes) {
    return [fill = std::move(fill), ok, &envelopes](QWidget* form) {
        if (auto* order = qobject_cast<BestellCode*>(form)) {
            fill(*order);
            order->TimerCalc_Timer();
            order->TimerAutomatisierung->stop();
            if (ok) {
                order->befOk_Click();
            } else {
                scriptedDialogs().answer(vbYes);
                order->befAbbrechen_Click();
            }
            return order->result();
        }
        if (qobject_cast<Umschlag*>(form)) ++envelopes;
        return int(QDialog::Rejected);
    };
}
