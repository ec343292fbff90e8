#pragma once

class QString;

namespace Start {

// Whether a desktop can be reached; where it cannot, `meldung` explains how
// to start the game anyway. Checked before Qt tries to connect and aborts.
bool desktopVorhanden(QString *meldung);

// Sets up the application (fonts, icon, names) once the QApplication exists.
void einrichten();

} // namespace Start
