#pragma once
// Every modal form is shown through showModal, so that tests can fill its
// controls and call its handlers without a blocking exec().
#include <functional>

class QWidget;

// Returns the dialog's result code (QDialog::Accepted / Rejected, or the
// form's own). A plain QWidget runs in a local event loop until it hides.
int showModal(QWidget* form);

using ModalHandler = std::function<int(QWidget* form)>;
// Tests install a handler; passing an empty one restores the real behaviour.
void setModalHandler(ModalHandler handler);
