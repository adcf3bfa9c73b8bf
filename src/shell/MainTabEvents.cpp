// Least form of the tab control's page switch until the window's events are here.
#include "Main.h"

void Main::Tab1_Click(int previousTab) {
    Q_UNUSED(previousTab);
}
