/*
 * Registers the static library's resources once; the static local makes every later call do
 * nothing.
 */
#include "ressourcen.h"

#include <QtCore/QtGlobal>

void wissolantRessourcenLaden()
{
    static const bool geladen = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(geladen);
}
