#include "BankCaptions.h"

int BankCaptionsApply() {
    return 0;
}
