#pragma once
// The action of a field box: dialling, a fax document, an e-mail, the web
// page; every field without one of its own falls back to its list choice.
void FeldClick_Ausführen(int index);
