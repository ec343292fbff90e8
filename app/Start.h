#pragma once

#include <functional>

class QString;
class QWidget;

namespace Start {

// Whether a desktop can be reached; where it cannot, `meldung` explains how
// to start the game anyway. Checked before Qt tries to connect and aborts.
bool desktopVorhanden(QString *meldung);

// Sets up the application's names once the QApplication exists.
void einrichten();

// The rest of the set-up (bundled fonts, window icon), which the splash does
// not need for its first picture.
void spaeterEinrichten();

// Calls `danach` once, as soon as `fenster` has been painted for the first
// time. Called before the window is shown: some platforms paint inside show().
void nachErstemBild(QWidget *fenster, std::function<void()> danach);

} // namespace Start
